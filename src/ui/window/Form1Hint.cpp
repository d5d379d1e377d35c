// The hint: one letter of the suggestion instead of all of them, for the user
// who wants to solve and asks for a nudge.
#include "ui/window/Form1.h"

#include "ui/overview/SymbolOverviewView.h"

#include <QShortcut>

namespace ui {

void Form1::BuildHint()
{
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5), this), &QShortcut::activated,
            this, &Form1::GiveHint);
    connect(Overview, &SymbolOverviewView::hintRequested, this, &Form1::GiveHint);
}

void Form1::GiveHint()
{
    StartSearch(true);
}

void Form1::GiveHintFrom(const std::array<board::SymbolHint, board::SymbolCount> &hints)
{
    const int symbol = session.GiveHint(hints);
    if (symbol < 0) {
        // Every symbol shows a letter, some of them suggested: confirming or
        // taking them off is the user's next move, not another hint.
        SetSuggestionNote(QStringLiteral("Minden jel mutat már betűt: nincs mit tippelni."));
        return;
    }
    MirrorPuzzle();
    ClosePalette();
    const int count = session.CountOf(symbol);
    // The selection puts the highlight on every cell of the symbol.
    SelectCell(puzzle.FirstCellOf(symbol));
    Overview->MarkHinted(symbol);
    // The figure and its sign never part at the line's end.
    SetSuggestionNote(QStringLiteral("Tipp: a kijelölt jel (%1\u00a0helyen) betűje „%2”, %3\u00a0%.")
                          .arg(count)
                          .arg(hints[size_t(symbol)].Letter)
                          .arg(qRound(hints[size_t(symbol)].Confidence * 100)));
}

} // namespace ui
