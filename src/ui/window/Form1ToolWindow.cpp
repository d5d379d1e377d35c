// The overview's own window: opened from the small overview's heading, kept in
// step with the board while it is shown.
#include "ui/window/Form1.h"

#include "board/SymbolOverview.h"
#include "ui/overview/LetterShareReader.h"
#include "ui/overview/OverviewToolWindow.h"
#include "ui/window/SuggestionRunner.h"
#include "ui/overview/SymbolOverviewView.h"

namespace ui {

void Form1::BuildOverviewWindow()
{
    connect(Overview, &SymbolOverviewView::headingClicked, this, &Form1::OpenOverviewWindow);
}

void Form1::OpenOverviewWindow()
{
    if (!toolWindow) {
        toolWindow = new OverviewToolWindow(this);
        // A click there acts as in the small overview, and the keys go back to the board.
        connect(toolWindow, &OverviewToolWindow::entryClicked, this, [this](int, int firstCell) {
            activateWindow();
            SelectCell(firstCell);
        });
        connect(toolWindow, &OverviewToolWindow::alternativeClicked, this,
                [this](int symbol, QChar letter) {
                    activateWindow();
                    GiveAlternative(symbol, letter);
                });
        // The expected counts need the language data, read in the background, and
        // then some counting over it, done in the background too.
        shareReader = new LetterShareReader(this);
        connect(shareReader, &LetterShareReader::ready, this,
                [this](const LetterShareReader::Shares &shares) {
                    letterShares = shares;
                    MirrorOverviewWindow();
                });
        connect(suggestionRunner, &SuggestionRunner::dataLoaded, this, &Form1::MirrorOverviewWindow);
        PrepareSuggestion();
    }
    toolWindow->Open();
    MirrorOverviewWindow();
}

void Form1::MirrorOverviewWindow()
{
    if (!toolWindow || toolWindow->isHidden())
        return;
    const std::shared_ptr<const solver::LanguageData> data = suggestionRunner->Data();
    if (!letterShares && data && data->Model)
        shareReader->Start(data);
    const int selected =
        puzzle.OnBoard(state.SelectedCell) ? puzzle.CellAt(state.SelectedCell).Symbol : -1;
    toolWindow->Show(board::OverviewOf(puzzle), SymbolPictures, selected, letterShares);
}

} // namespace ui
