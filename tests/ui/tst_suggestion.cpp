// The key suggestion in the window: F5 and the Javaslat button, the suggested
// letters' ink, confirming them, the overview's alternatives and word candidates,
// the search off the interface thread, and the boards and data it refuses.
#include "CommandDriver.h"
#include "PrivateMounts.h"
#include "ProgramDictionary.h"
#include "ScriptedDialogs.h"
#include "SessionSteps.h"
#include "TestFiles.h"
#include "board/BoardText.h"
#include "board/Palette.h"
#include "files/SolutionStore.h"
#include "solver/Alphabet.h"
#include "solver/LanguageModel.h"
#include "solver/Suggester.h"
#include "solver/WordChecker.h"
#include "solver/WordList.h"
#include "ui/CellBoxWidget.h"
#include "ui/Form1.h"
#include "ui/PaletteLabel.h"
#include "ui/SuggestionLook.h"
#include "ui/SymbolOverviewView.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using ui::Form1;

namespace {

// Generous for a loaded machine: the search itself keeps to a fraction of a second,
// reading the dictionary takes about as long again.
constexpr int SolveBudgetMs = 30000;

// Gives an empty array when the page cannot be opened; importDemo checks for that before it
// imports.
QByteArray demoPage()
{
    QFile page(QStringLiteral(TITKOS_SOURCE_DIR "/app/fordulo1.htm"));
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}

// Copies the files directly in the folder and leaves subfolders out. QFile::copy does not
// overwrite, so a name that already exists in the target makes it fail. It stops at the first
// failure and keeps what it has copied by then.
bool copyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const QString &name : source.entryList(QDir::Files))
        if (!QFile::copy(source.filePath(name), QDir(to).filePath(name)))
            return false;
    return true;
}

// The code by which the window's Label3 finds the palette label of a letter, or -1 when the
// palette has no such letter.
int codeOf(QChar letter)
{
    const int place = board::PalettePlaceOfLetter(letter);
    return place < 0 ? -1 : board::Palette()[size_t(place)].Code;
}

// The first palette letter that no symbol of the board holds.
QChar freeLetter(const board::Puzzle &p)
{
    // The isLetter test passes over palette entries that are not letters, such as punctuation.
    // NoLetter comes back when every letter is taken.
    for (const board::PaletteLetter &l : board::Palette())
        if (!p.IsLetterInUse(l.Letter) && l.Letter.isLetter())
            return l.Letter;
    return board::NoLetter;
}

// On a cell box this opens the palette for that cell. The release is sent too, so that no button
// stays pressed for the events that follow.
void rightPress(QWidget *w)
{
    QTest::mousePress(w, Qt::RightButton);
    QTest::mouseRelease(w, Qt::RightButton);
}

// The symbols whose letter is a suggestion.
QList<int> suggestedSymbols(const board::Puzzle &p)
{
    // Lists each symbol once, in rising order, however many cells it stands on. suggestedBoxes
    // below counts cells instead.
    QList<int> symbols;
    for (int s = 0; s < board::SymbolCount; ++s)
        if (p.IsSuggested(s))
            symbols << s;
    return symbols;
}

// Counts cells, not symbols: a suggested symbol on three cells adds three. The sum equals
// CellCount() just when every cell shows a suggested letter.
int suggestedBoxes(const Form1 &window)
{
    int n = 0;
    for (int i = 0; i < window.Puzzle().CellCount(); ++i)
        n += window.Puzzle().Box(i).Suggested ? 1 : 0;
    return n;
}

} // namespace

// Tests suggestions, word candidates and single-letter hints through the real window, with
// scripted dialogs standing in for the user's answers. Each row gets its own temporary work folder
// and its own copy of the program's data, so a test can damage or remove a file without touching
// the next one. Answers arrive by the suggestionFinished signal, and the helpers wait for it by
// running the event loop.
class SuggestionTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void f5FillsEverySymbolInTheSuggestionInkAndUndoTakesItBackWhole();
    void buttonSuggestsAndShowsTheSearchIsBusy();
    void enterConfirmsEverySuggestedLetter();
    void aGivenLetterConfirmsOnlyItsSymbol_data();
    void aGivenLetterConfirmsOnlyItsSymbol();
    void backspaceTakesASuggestedLetterOff();
    void aSecondSuggestionKeepsTheUsersLetters();
    void overviewShowsConfidenceAndAlternatives();
    void alternativeClickGivesThatLetter();
    void alternativeHeldByAnotherSymbolIsRefused();
    void escapeCancelsTheSearch();
    void aBoardChangedDuringTheSearchKeepsItsLetters();
    void nothingToSuggestSaysSo_data();
    void nothingToSuggestSaysSo();
    void missingOrDamagedDataSaysSoInABox_data();
    void missingOrDamagedDataSaysSoInABox();
    void aMissingWordListIsToldAndTheSuggestionStillComes_data();
    void aMissingWordListIsToldAndTheSuggestionStillComes();
    void aMissingDictionaryIsToldOnceAndTheSuggestionStillComes();
    void savedLikeAnyLetter();

    void candidatesFitThePatternAndTheGivenLetters();
    void afterASuggestionTheCandidatesLeadWithTheSuggestedWord_data();
    void afterASuggestionTheCandidatesLeadWithTheSuggestedWord();
    void candidateClickIsOneUndoStep();
    void candidateThatClashesGivesNothing();
    void candidatesIncludeTheUsersSolvedTexts();
    void aWordWithAPasswordCellIsNeverACandidate();
    void candidateLineTellsWhenNoWordFits();
    void aClickOnTheOverviewGivesTheKeysToTheBoard_data();
    void aClickOnTheOverviewGivesTheKeysToTheBoard();
    void enterAfterAClickedCommandConfirmsTheSuggestion();

    void everyTileShowsAtTheDesignSize_data();
    void everyTileShowsAtTheDesignSize();

    void hintGivesTheMostCertainLetterOfTheLastAnswer();
    void hintSearchesWhenThereIsNoAnswerForTheBoard_data();
    void hintSearchesWhenThereIsNoAnswerForTheBoard();
    void hintGivesNothingWhenEverySymbolShowsALetter();
    // Takes the rows of the suggestion's refusal test, so that both commands are held to the same
    // boards and the same messages.
    void hintRefusesAsTheSuggestionDoes_data() { nothingToSuggestSaysSo_data(); }
    void hintRefusesAsTheSuggestionDoes();

private:
    // Kept apart from init so that a test can close the window and open a new one over the same
    // folders, which makes the program read its data afresh.
    void openWindow();
    void importDemo();
    // Presses F5 and waits for the answer.
    bool suggestAndWait();
    void waitForData();
    // Loads the board (a work file's text, empty for none), puts the forced letters
    // on its cells past the board's rules ("-" for none), asks, and expects one box
    // saying message and no change.
    void expectRefusal(const QString &board, const QString &forced, const QString &message,
                       void (Form1::*ask)());

    // The window refers to dialogs, and the driver refers to both, so cleanup releases them in the
    // opposite order to their making.
    std::unique_ptr<QTemporaryDir> folder;
    // The copied program data. The tests that need a missing or damaged file change it here.
    QString dataFolder;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<Form1> window;
    std::unique_ptr<testsupport::CommandDriver> driver;
    // Not made anew for each test: once the process has entered its private mounts it stays there,
    // which is why the test asks Entered() before Enter().
    testsupport::PrivateMounts mounts;
};

void SuggestionTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    const QString work = folder->filePath(QStringLiteral("munka"));
    dataFolder = folder->filePath(QStringLiteral("adat"));
    QVERIFY(QDir().mkpath(work));
    // The pictures come first and the language files are added to the same folder, which the
    // window then takes as its data folder.
    QVERIFY(testsupport::CopySymbolPictures(dataFolder));
    QVERIFY(copyFolder(QStringLiteral(TITKOS_APP_DIR "/nyelv"), dataFolder + "/nyelv"));
    // A program folder that brings its own dictionary (the Windows one) has it in dict/.
    if (QFileInfo::exists(QStringLiteral(TITKOS_APP_DIR "/dict")))
        QVERIFY(copyFolder(QStringLiteral(TITKOS_APP_DIR "/dict"), dataFolder + "/dict"));
    // Made before openWindow, which passes the dialogs to the window by reference.
    dialogs = std::make_unique<ScriptedDialogs>();
    openWindow();
}

void SuggestionTest::openWindow()
{
    const QString work = folder->filePath(QStringLiteral("munka"));
    window = std::make_unique<Form1>(work, dataFolder, *dialogs);
    // Replaced by a function that does nothing, so that a command which quits the program cannot
    // end the test run.
    window->QuitProgram = [] {};
    window->Form_Load();
    window->show();
    // The tests send keys to QApplication::focusWidget(), which is null until a window of the
    // program is active.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Made last, since it needs the window as well as the dialogs.
    driver = std::make_unique<testsupport::CommandDriver>(*window, *dialogs, work);
}

void SuggestionTest::cleanup()
{
    driver.reset();
    window.reset();
    dialogs.reset();
    // Takes the empty file system off the dictionary's folder again, so that the tests after it
    // find the dictionary.
    mounts.UnmountAll();
    folder.reset();
}

void SuggestionTest::importDemo()
{
    const QByteArray page = demoPage();
    QVERIFY(!page.isEmpty());
    driver->ImportPage(page, QStringLiteral("fordulo1.htm"));
    // More than 50 cells shows that a real round was read from the page and not just a fragment.
    QVERIFY(window->Puzzle().CellCount() > 50);
    // No box may be left from the import, because the tests count the boxes in dialogs->shown from
    // zero.
    QVERIFY(dialogs->shown.isEmpty());
}

// Returns true when the suggestion has ended, whatever its result: a refused or failed one ends
// with the same signal. False means the time limit passed.
bool SuggestionTest::suggestAndWait()
{
    QSignalSpy done(window.get(), &Form1::suggestionFinished);
    // Falls back to the window when no widget has the focus, as a key event needs a widget to go
    // to.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(),
                    Qt::Key_F5);
    // The count is looked at first because the signal may have come during the key press.
    // QSignalSpy::wait waits for a further signal, so it would then run to its limit and fail.
    return done.count() > 0 || done.wait(SolveBudgetMs);
}

// Starts the loading of the language data without a suggestion, then runs the event loop until the
// window says the data is ready. The candidate tests need this, since they never press F5 to load
// it.
void SuggestionTest::waitForData()
{
    window->PrepareSuggestion();
    QTRY_VERIFY_WITH_TIMEOUT(window->LanguageDataReady(), SolveBudgetMs);
}

void SuggestionTest::f5FillsEverySymbolInTheSuggestionInkAndUndoTakesItBackWhole()
{
    importDemo();
    // A copy and not a reference, as the board is changed below and then compared with this state.
    const board::Puzzle before = window->Puzzle();
    const int steps = window->Session().StepCount();
    QVERIFY(suggestAndWait());
    QVERIFY(dialogs->shown.isEmpty());
    // Refers to the window's own board, so it follows the undo and the redo further down.
    const board::Puzzle &p = window->Puzzle();
    const QColor suggestionInk = QColor::fromRgba(ui::SuggestionInk);
    for (int i = 0; i < p.CellCount(); ++i) {
        QVERIFY2(p.CellAt(i).Letter != board::NoLetter, qPrintable(QString::number(i)));
        QVERIFY(p.IsSuggested(p.CellAt(i).Symbol));
        QCOMPARE(window->PictureBox[size_t(i)]->Printed(), QString(p.CellAt(i).Letter));
        QCOMPARE(window->PictureBox[size_t(i)]->Ink(), suggestionInk);
    }
    // Other than black and the password red, so the user tells them apart.
    QVERIFY(suggestionInk != QColor(Qt::black) && suggestionInk != QColor(Qt::red));
    // The board reads as Hungarian: most of its words are spelled right (not all need
    // be: the search has a time budget, and a loaded machine gives it fewer restarts).
    const std::unique_ptr<solver::WordChecker> checker = ProgramWordChecker();
    QVERIFY2(checker->IsReady(), qPrintable(checker->Error()));
    const QStringList words = solver::FoldToContest(board::BoardText(p)).split(u' ');
    QStringList unknown;
    for (const QString &w : words)
        if (!checker->IsWord(w))
            unknown << w;
    // Allows one unknown word in four: of 24 words, 6 may be unknown (6 * 4 = 24) but not 7 (28).
    // The failure message holds the board's text and the unknown words.
    QVERIFY2(unknown.size() * 4 <= words.size(),
             qPrintable(board::BoardText(p) + QStringLiteral(" / ") + unknown.join(u' ')));
    // The whole fill is a single step, so one Ctrl+Z has to clear every letter of it.
    QCOMPARE(window->Session().StepCount(), steps + 1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    // An empty difference means equal boards; when they are not equal, the failure shows how they
    // differ.
    QCOMPARE(testsupport::BoardDifference(window->Puzzle(), before), QString());
    QVERIFY(!window->Puzzle().HasSuggestedLetters());
    for (int i = 0; i < p.CellCount(); ++i)
        QVERIFY(window->PictureBox[size_t(i)]->Printed().isEmpty());
    // Redo gives the whole suggestion back, still to be confirmed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(suggestedBoxes(*window), p.CellCount());
}

void SuggestionTest::buttonSuggestsAndShowsTheSearchIsBusy()
{
    importDemo();
    QPushButton *button = window->Overview->SuggestButton();
    QVERIFY(button && button->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Javaslat"));
    // Connected before the click, so that the end of the search cannot be missed.
    QSignalSpy done(window.get(), &Form1::suggestionFinished);
    QTest::mouseClick(button, Qt::LeftButton);
    // The click must return with the search still under way. A search run inside the click would
    // already be over at this point.
    QVERIFY(window->SuggestionRunning());
    QVERIFY(window->Overview->BusyBar()->isVisible());
    // The board keeps the keyboard while the search runs.
    QVERIFY(qobject_cast<ui::CellBoxWidget *>(QApplication::focusWidget()));
    QVERIFY(done.wait(SolveBudgetMs));
    QVERIFY(!window->SuggestionRunning());
    // The busy bar has to go together with the running state, and the button's caption must be
    // what it was before the search.
    QVERIFY(!window->Overview->BusyBar()->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Javaslat"));
    QCOMPARE(suggestedBoxes(*window), window->Puzzle().CellCount());
}

void SuggestionTest::enterConfirmsEverySuggestedLetter()
{
    importDemo();
    QVERIFY(suggestAndWait());
    const QString text = board::BoardText(window->Puzzle());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Confirming keeps the text. What changes is the mark on each symbol and the ink, which turns
    // from the suggestion's colour to black.
    QCOMPARE(board::BoardText(window->Puzzle()), text);
    QVERIFY(!window->Puzzle().HasSuggestedLetters());
    QCOMPARE(suggestedBoxes(*window), 0);
    QCOMPARE(window->PictureBox[0]->Ink(), QColor(Qt::black));
    // Confirming is a step of its own: undo makes them suggestions again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(board::BoardText(window->Puzzle()), text);
    // Undo must bring the mark back on every cell and not just keep the letters, which the text
    // comparison alone would not show.
    QCOMPARE(suggestedBoxes(*window), window->Puzzle().CellCount());
}

void SuggestionTest::aGivenLetterConfirmsOnlyItsSymbol_data()
{
    // The rows are the four combinations of the two flags, since the palette and the keyboard must
    // both confirm the letter they give, whether it is the suggested one or another.
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<bool>("sameLetter");
    QTest::newRow("the suggested letter again, from the palette") << false << true;
    QTest::newRow("the suggested letter again, typed") << true << true;
    QTest::newRow("a free letter instead, from the palette") << false << false;
    QTest::newRow("a free letter instead, typed") << true << false;
}

void SuggestionTest::aGivenLetterConfirmsOnlyItsSymbol()
{
    QFETCH(bool, byKeyboard);
    QFETCH(bool, sameLetter);
    importDemo();
    QVERIFY(suggestAndWait());
    board::Puzzle &p = window->Puzzle();
    const int cell = 3;
    const int symbol = p.CellAt(cell).Symbol;
    const QChar letter = sameLetter ? p.CellAt(cell).Letter : freeLetter(p);
    QVERIFY(letter != board::NoLetter);
    // After a full suggestion this is the number of all cells. The letter given to cell 3 confirms
    // its symbol wherever it stands: with 60 cells and a symbol on 5 of them, 55 suggested boxes
    // must be left.
    const int others = suggestedBoxes(*window);
    int ofSymbol = 0;
    for (int i = 0; i < p.CellCount(); ++i)
        ofSymbol += p.CellAt(i).Symbol == symbol ? 1 : 0;

    if (byKeyboard) {
        window->SelectCell(cell);
        // Sends the letter as text with no key code, so a letter that has no Qt::Key of its own
        // can be typed as well.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(letter),
                            Qt::NoModifier);
    } else {
        rightPress(window->PictureBox[cell]);
        // codeOf turns the letter into the code by which Label3 holds the palette's labels.
        QTest::mouseClick(window->Label3.value(codeOf(letter)), Qt::LeftButton);
    }
    QCOMPARE(p.CellAt(cell).Letter, letter);
    QVERIFY(!p.IsSuggested(symbol));
    QCOMPARE(window->PictureBox[cell]->Ink(), QColor(Qt::black));
    QCOMPARE(suggestedBoxes(*window), others - ofSymbol);
}

void SuggestionTest::backspaceTakesASuggestedLetterOff()
{
    importDemo();
    QVERIFY(suggestAndWait());
    board::Puzzle &p = window->Puzzle();
    const int symbol = p.CellAt(2).Symbol;
    const QChar letter = p.CellAt(2).Letter;
    window->SelectCell(2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(p.CellAt(2).Letter, board::NoLetter);
    QVERIFY(!p.IsSuggested(symbol));
    // With its symbol cleared, the letter is free again for any other symbol.
    QVERIFY(!p.IsLetterInUse(letter));
    // One step: undo gives the suggested letter back, still suggested.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p.CellAt(2).Letter, letter);
    QVERIFY(p.IsSuggested(symbol));
}

void SuggestionTest::aSecondSuggestionKeepsTheUsersLetters()
{
    importDemo();
    QVERIFY(suggestAndWait());
    board::Puzzle &p = window->Puzzle();
    // The user gives the first symbol another letter, free on this board.
    const int symbol = p.CellAt(0).Symbol;
    // Free on the board, so that giving it does not clash with a letter another symbol holds.
    const QChar mine = freeLetter(p);
    rightPress(window->PictureBox[0]);
    QTest::mouseClick(window->Label3.value(codeOf(mine)), Qt::LeftButton);
    QCOMPARE(p.CellAt(0).Letter, mine);
    // The state between the two suggestions. The last check compares with it, so undo must stop
    // here and not go back past the user's own letter.
    const QString withMine = board::BoardText(p);
    const int steps = window->Session().StepCount();

    QVERIFY(suggestAndWait());
    QVERIFY(dialogs->shown.isEmpty());
    QCOMPARE(window->Session().StepCount(), steps + 1);
    QCOMPARE(p.CellAt(0).Letter, mine);
    QVERIFY(!p.IsSuggested(symbol));
    // Every other symbol has a suggested letter again, none of them the user's.
    for (int i = 0; i < p.CellCount(); ++i) {
        const board::Cell &c = p.CellAt(i);
        QVERIFY(c.Letter != board::NoLetter);
        if (c.Symbol != symbol) {
            QVERIFY(p.IsSuggested(c.Symbol));
            // A symbol and a letter belong together one to one, so the letter the user gave may
            // not be suggested for another symbol.
            QVERIFY(c.Letter != mine);
        }
    }
    // One undo gives back the board as it was before the second suggestion.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(board::BoardText(p), withMine);
}

void SuggestionTest::overviewShowsConfidenceAndAlternatives()
{
    importDemo();
    QVERIFY(suggestAndWait());
    ui::SymbolOverviewView *view = window->Overview;
    const board::SymbolOverview &shown = view->Shown();
    QVERIFY(shown.HasSuggestions());
    // Goes through all the entries and selects each, since the alternatives have a place in the
    // detail line just while their symbol is selected.
    for (int k = 0; k < shown.Distinct(); ++k) {
        const board::SymbolEntry &e = shown.Entries[size_t(k)];
        QVERIFY(e.Suggested);
        QCOMPARE(e.Hint.Letter, e.Letter);
        QVERIFY(e.Hint.Confidence >= 0 && e.Hint.Confidence <= 1);
        // An alternative equal to the letter already shown would offer no change.
        QVERIFY(e.Hint.Alternatives[0] != e.Letter && e.Hint.Alternatives[1] != e.Letter);
        // The line under the tiles details the selected symbol and offers its alternatives.
        window->SelectCell(e.FirstCell);
        QCOMPARE(view->DetailSymbol(), e.Symbol);
        QVERIFY(!view->AlternativeRect(k, 0).isEmpty());
        QVERIFY(view->DetailRect().contains(view->AlternativeRect(k, 1)));
        QVERIFY(!view->AlternativeRect(k, 0).intersects(view->AlternativeRect(k, 1)));
        // Some entry that is not selected: 1 when k is 0, otherwise 0. It must have no rectangle
        // for its alternative.
        const int other = k == 0 ? 1 : 0;
        QVERIFY(view->AlternativeRect(other, 0).isEmpty());
        // The tooltip gives the figures: the letter, its share and the alternatives'.
        const QString tip = view->EntryToolTip(k);
        // Builds the expected text from the entry: the letter e with a confidence of 0.874 must
        // read „e”, 87 %.
        QVERIFY2(tip.contains(QStringLiteral("„%1”, %2 %").arg(e.Letter).arg(qRound(e.Hint.Confidence * 100))),
                 qPrintable(tip));
        QVERIFY(tip.contains(QStringLiteral("„%1”").arg(e.Hint.Alternatives[1])));
        // The word for uncertain appears exactly when the confidence is below the solver's limit;
        // a confidence equal to the limit does not count as uncertain.
        QCOMPARE(tip.contains(QStringLiteral("bizonytalan")),
                 e.Hint.Confidence < solver::UncertainConfidence);
    }
    // The alternatives read as easily as the palette buttons' captions.
    const QRect altGlyph = QFontMetrics(view->AlternativeFont()).tightBoundingRect(QStringLiteral("b"));
    // The glyph's own bounds are compared and not the fonts' point sizes or line heights, since
    // the drawn height decides how easily it reads.
    const QRect paletteGlyph =
        QFontMetrics(window->Command2[0]->font()).tightBoundingRect(QStringLiteral("b"));
    QVERIFY2(altGlyph.height() >= paletteGlyph.height(),
             qPrintable(QStringLiteral("%1 < %2").arg(altGlyph.height()).arg(paletteGlyph.height())));
    // The last entry is the one the loop left selected, so its rectangle is still there to be
    // measured.
    QVERIFY(view->AlternativeRect(shown.Distinct() - 1, 0).height() >= paletteGlyph.height());
    // An uncertain tile looks different from a sure one with the same letter look.
    board::SymbolOverview unsure = shown;
    // Two copies of the same data that will differ in one confidence alone. Shown one after the
    // other with the same empty pictures, they leave nothing else to explain a difference between
    // the tiles.
    board::SymbolOverview sure = shown;
    unsure.Entries[0].Hint.Confidence = 0.2f;
    sure.Entries[0].Hint.Confidence = 1.0f;
    std::array<QPixmap, board::SymbolCount> none{};
    view->Show(unsure, none);
    const QImage unsureTile = view->grab(view->EntryRect(0)).toImage();
    view->Show(sure, none);
    const QImage sureTile = view->grab(view->EntryRect(0)).toImage();
    QVERIFY(unsureTile != sureTile);
    // The whole tiles were compared above; this asks for the difference at a point near the top
    // right corner.
    QVERIFY(unsureTile.pixelColor(unsureTile.width() - 3, 3) != sureTile.pixelColor(sureTile.width() - 3, 3));
}

void SuggestionTest::alternativeClickGivesThatLetter()
{
    importDemo();
    QVERIFY(suggestAndWait());
    ui::SymbolOverviewView *view = window->Overview;
    board::Puzzle &p = window->Puzzle();
    // Some symbol's alternative is free when a letter is taken off first.
    const board::SymbolEntry entry = view->Shown().Entries[0];
    const QChar alternative = entry.Hint.Alternatives[0];
    // One symbol at most holds the letter, so taking it off at the first cell that shows it clears
    // it from the board.
    for (int i = 0; i < p.CellCount(); ++i) {
        if (p.CellAt(i).Letter == alternative) {
            window->SelectCell(i);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
            break;
        }
    }
    QVERIFY(!p.IsLetterInUse(alternative));
    // The loop above may have selected another cell, and the alternative can be clicked just while
    // its own symbol is selected.
    window->SelectCell(entry.FirstCell);
    // Counted after the letter was taken off, so the click alone has to account for the one new
    // step.
    const int steps = window->Session().StepCount();
    QVERIFY(!view->AlternativeRect(0, 0).isEmpty());
    QTest::mouseClick(view, Qt::LeftButton, {}, view->AlternativeRect(0, 0).center());
    for (int i = 0; i < p.CellCount(); ++i)
        if (p.CellAt(i).Symbol == entry.Symbol)
            QCOMPARE(p.CellAt(i).Letter, alternative);
    QVERIFY(!p.IsSuggested(entry.Symbol));
    // The symbol has changed letters, so the one it held before must be free.
    QVERIFY(!p.IsLetterInUse(entry.Letter));
    QCOMPARE(window->Session().StepCount(), steps + 1);
}

void SuggestionTest::alternativeHeldByAnotherSymbolIsRefused()
{
    importDemo();
    QVERIFY(suggestAndWait());
    ui::SymbolOverviewView *view = window->Overview;
    board::Puzzle &p = window->Puzzle();
    // Find an entry whose first alternative another symbol of the board holds.
    int k = 0;
    // Stops at the first entry that fits. If none does, k ends at Distinct() and the check below
    // fails before the entry is read.
    for (; k < view->Shown().Distinct(); ++k)
        if (p.IsLetterInUse(view->Shown().Entries[size_t(k)].Hint.Alternatives[0]))
            break;
    QVERIFY(k < view->Shown().Distinct());
    const board::SymbolEntry entry = view->Shown().Entries[size_t(k)];
    window->SelectCell(entry.FirstCell);
    QVERIFY(view->contentsRect().contains(view->AlternativeRect(k, 0)));
    const QString text = board::BoardText(p);
    const int steps = window->Session().StepCount();
    QTest::mouseClick(view, Qt::LeftButton, {}, view->AlternativeRect(k, 0).center());
    // A letter in use is refused without a trace on the board: same text, same suggestion mark, no
    // step. The note names the letter.
    QCOMPARE(board::BoardText(p), text);
    QVERIFY(p.IsSuggested(entry.Symbol));
    QCOMPARE(window->Session().StepCount(), steps);
    QVERIFY2(window->SuggestionNote().contains(entry.Hint.Alternatives[0]),
             qPrintable(window->SuggestionNote()));
    QCOMPARE(view->Note(), window->SuggestionNote());
}

void SuggestionTest::escapeCancelsTheSearch()
{
    importDemo();
    const QString text = board::BoardText(window->Puzzle());
    QSignalSpy done(window.get(), &Form1::suggestionFinished);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QVERIFY(window->SuggestionRunning());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // A cancelled search reports its end by the same signal as a completed one.
    QVERIFY(done.wait(SolveBudgetMs));
    QCOMPARE(board::BoardText(window->Puzzle()), text);
    QVERIFY(!window->Puzzle().HasSuggestedLetters());
    // Importing is not counted as a step, so zero means that the cancelled search recorded
    // nothing.
    QCOMPARE(window->Session().StepCount(), 0);
    QVERIFY(dialogs->shown.isEmpty());
    QVERIFY(window->SuggestionNote().contains(QStringLiteral("leállítva")));
    // Escape closes the palette again once no search runs.
    rightPress(window->PictureBox[0]);
    const QPoint open = window->Frame3->pos();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Closing is judged by position: Frame3 must no longer be where it was while open.
    QVERIFY(window->Frame3->pos() != open);
}

void SuggestionTest::aBoardChangedDuringTheSearchKeepsItsLetters()
{
    importDemo();
    QSignalSpy done(window.get(), &Form1::suggestionFinished);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QVERIFY(window->SuggestionRunning());
    // The window answers while the search runs: a letter typed goes on the board.
    window->SelectCell(0);
    // The letter changes the board the search started from, so the answer no longer belongs to
    // what the window shows.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("q"));
    QCOMPARE(window->Puzzle().CellAt(0).Letter, QChar(u'q'));
    QVERIFY(done.wait(SolveBudgetMs));
    // The answer was for another board: none of it is shown.
    QVERIFY(!window->Puzzle().HasSuggestedLetters());
    QCOMPARE(window->Puzzle().CellAt(0).Letter, QChar(u'q'));
    int lettered = 0;
    for (int i = 0; i < window->Puzzle().CellCount(); ++i)
        lettered += window->Puzzle().CellAt(i).Letter != board::NoLetter ? 1 : 0;
    // Giving a letter fills all the cells of its symbol, so the lettered cells are counted against
    // those of cell 0's symbol and not against one. Any surplus would be a letter from the
    // outdated answer.
    int ofSymbol = 0;
    for (int i = 0; i < window->Puzzle().CellCount(); ++i)
        ofSymbol += window->Puzzle().CellAt(i).Symbol == window->Puzzle().CellAt(0).Symbol;
    QCOMPARE(lettered, ofSymbol);
    QVERIFY(window->SuggestionNote().contains(QStringLiteral("változott")));
}

void SuggestionTest::nothingToSuggestSaysSo_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("forced");
    QTest::addColumn<QString>("message");
    QTest::newRow("an empty board") << "" << "" << "Nincs betöltött feladvány";
    // In the work file a cell is a letter, or - for none, followed by its symbol. Here all four
    // symbols hold a letter, so nothing is left to suggest.
    QTest::newRow("every symbol has the user's letter") << "<e0><b1><e0><k2><t3><t3>\r\n" << ""
                                                        << "Minden jelnek van már betűje";
    // A load takes such letters off and says so; the board is made here the way a
    // damaged file once loaded.
    QTest::newRow("two symbols hold the same letter") << "<-0><-1><-2>\r\n" << "ee-" << "két jelhez";
}

void SuggestionTest::nothingToSuggestSaysSo()
{
    QFETCH(QString, board);
    QFETCH(QString, forced);
    QFETCH(QString, message);
    expectRefusal(board, forced, message, &Form1::Suggest);
}

void SuggestionTest::expectRefusal(const QString &board, const QString &forced,
                                   const QString &message, void (Form1::*ask)())
{
    // An empty text loads nothing, which leaves the window without a board for the first row.
    if (!board.isEmpty()) {
        driver->Write(QStringLiteral("proba.kod"), board.toLatin1());
        window->Combo1[1]->setEditText(QStringLiteral("proba.kod"));
        window->Command1_Click(2);
        QVERIFY(window->Puzzle().CellCount() > 0);
        QVERIFY(dialogs->shown.isEmpty());
    }
    // Puts the letters straight on the puzzle, so no step is recorded and the usual refusal of a
    // letter in use is passed by. For "ee-" cells 0 and 1 both get e and cell 2 is left alone.
    for (int i = 0; i < forced.size(); ++i)
        if (forced[i] != u'-')
            window->Puzzle().ShowCellLetter(i, forced[i]);
    // The puzzle was changed behind the window's back, so the window has to be told to draw it
    // again.
    if (!forced.isEmpty())
        window->ShowBoard();
    const board::Puzzle before = window->Puzzle();
    QSignalSpy done(window.get(), &Form1::suggestionFinished);
    (window.get()->*ask)();
    // A refusal may come at once or after a search has started. Waiting is right just in the
    // second case; in the first no further signal would come and the wait would fail.
    if (window->SuggestionRunning())
        QVERIFY(done.wait(SolveBudgetMs));
    QCOMPARE(dialogs->shown.size(), 1);
    QVERIFY2(dialogs->shown[0].prompt.contains(message), qPrintable(dialogs->shown[0].prompt));
    QCOMPARE(testsupport::BoardDifference(window->Puzzle(), before), QString());
    QCOMPARE(window->Session().StepCount(), 0);
}

void SuggestionTest::missingOrDamagedDataSaysSoInABox_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("the letter model is missing") << "missing";
    QTest::newRow("the letter model is cut short") << "truncated";
    QTest::newRow("a byte of the letter model is changed") << "flipped";
}

void SuggestionTest::missingOrDamagedDataSaysSoInABox()
{
    QFETCH(QString, damage);
    // The model is changed in the copied data folder before the first suggestion needs it.
    const QString model = QDir(dataFolder).filePath(solver::LanguageModelFileName());
    QFile file(model);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // This alone makes the "missing" row. For the others the file is written again: cut to half
    // its length, or with one bit of the middle byte turned over, which keeps the length the same.
    QVERIFY(QFile::remove(model));
    if (damage == QLatin1String("truncated"))
        bytes.truncate(bytes.size() / 2);
    else if (damage == QLatin1String("flipped"))
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x10);
    if (damage != QLatin1String("missing")) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
    }
    importDemo();
    const board::Puzzle before = window->Puzzle();
    QVERIFY(suggestAndWait());
    QCOMPARE(dialogs->shown.size(), 1);
    QVERIFY2(dialogs->shown[0].prompt.contains(QStringLiteral("nyelvi adat")),
             qPrintable(dialogs->shown[0].prompt));
    // The failed suggestion must leave the board exactly as it was imported.
    QCOMPARE(testsupport::BoardDifference(window->Puzzle(), before), QString());
    // Everything else works: a letter typed is given.
    window->SelectCell(0);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("e"));
    QCOMPARE(window->Puzzle().CellAt(0).Letter, QChar(u'e'));
    // One step for the typed letter and none for the suggestion that failed.
    QCOMPARE(window->Session().StepCount(), 1);
}

void SuggestionTest::aMissingWordListIsToldAndTheSuggestionStillComes_data()
{
    QTest::addColumn<bool>("missing");
    QTest::newRow("the word list is missing") << true;
    QTest::newRow("the word list is cut short") << false;
}

void SuggestionTest::aMissingWordListIsToldAndTheSuggestionStillComes()
{
    QFETCH(bool, missing);
    const QString list = QDir(dataFolder).filePath(solver::WordListFileName());
    QFile file(list);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    QVERIFY(QFile::remove(list));
    if (!missing) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Leaves a file that can be opened but stops after a third of its bytes. The expected
        // outcome is the same as for a missing one: one box, and still a letter for every symbol.
        file.write(bytes.left(bytes.size() / 3));
        file.close();
    }
    importDemo();
    QVERIFY(suggestAndWait());
    QCOMPARE(dialogs->shown.size(), 1);
    QVERIFY2(dialogs->shown[0].prompt.contains(QStringLiteral("szólista")),
             qPrintable(dialogs->shown[0].prompt));
    QCOMPARE(suggestedBoxes(*window), window->Puzzle().CellCount());
    // Told once: the next suggestion says nothing more.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(suggestAndWait());
    QCOMPARE(dialogs->shown.size(), 1);
}

void SuggestionTest::aMissingDictionaryIsToldOnceAndTheSuggestionStillComes()
{
    // The machine without hunspell-hu: an empty file system over the dictionary's folder,
    // seen by this process alone. The window is opened again so that it reads the data
    // afresh.
    if (!mounts.Entered() && !mounts.Enter())
        QSKIP(qPrintable(mounts.WhyNot()));
    const QString dictionaryFolder = QFileInfo(solver::WordChecker::DefaultAffixPath()).path();
    // The old window is closed before the folder is covered, and the driver before the window it
    // refers to.
    driver.reset();
    window.reset();
    if (!mounts.MountTmpfs(dictionaryFolder, QStringLiteral("1m")))
        QSKIP(qPrintable(mounts.WhyNot()));
    // Proves that the dictionary is really out of reach; otherwise the checks below would not test
    // what they mean to.
    QVERIFY(!solver::WordChecker().IsReady());
    openWindow();

    importDemo();
    QVERIFY(suggestAndWait());
    QCOMPARE(dialogs->shown.size(), 1);
    const QString told = dialogs->shown[0].prompt;
    // The box has to name the missing dictionary and its package, and not the word list, which is
    // a separate file and still there.
    QVERIFY2(told.contains(QStringLiteral("szótár")) && told.contains(QStringLiteral("hunspell-hu"))
                 && !told.contains(QStringLiteral("szólista")),
             qPrintable(told));
    QCOMPARE(suggestedBoxes(*window), window->Puzzle().CellCount());
    // The candidates still come from the word list.
    window->SelectCell(0);
    QVERIFY(!window->Overview->Candidates().empty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(suggestAndWait());
    QCOMPARE(dialogs->shown.size(), 1);
}

void SuggestionTest::savedLikeAnyLetter()
{
    importDemo();
    QVERIFY(suggestAndWait());
    // Queued first, as the save command asks for the name while it runs.
    dialogs->inputAnswers.enqueue(QStringLiteral("javasolt.kod"));
    window->Command1_Click(3);
    const QByteArray saved = driver->Read(QStringLiteral("javasolt.kod"));
    QVERIFY(!saved.isEmpty());
    const QString text = board::BoardText(window->Puzzle());
    window->Combo1[1]->setEditText(QStringLiteral("javasolt.kod"));
    window->Command1_Click(2);
    // Loaded back, the letters are the same and all of them the user's.
    QCOMPARE(board::BoardText(window->Puzzle()), text);
    QVERIFY(!window->Puzzle().HasSuggestedLetters());
    QCOMPARE(suggestedBoxes(*window), 0);
}

// The cipher word "XYXZZ" with X = "a": words like "alatt".
void SuggestionTest::candidatesFitThePatternAndTheGivenLetters()
{
    driver->ImportPage(testsupport::RoundPage({1, 2, 1, 3, 3, 4, 5}, {5}));
    // The word list has to be loaded first; without it there would be no candidates to look at.
    waitForData();
    window->SelectCell(0);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a"));
    window->SelectCell(1);
    const std::vector<QString> words = window->WordCandidates();
    QVERIFY(!words.empty());
    QVERIFY(std::find(words.begin(), words.end(), QStringLiteral("alatt")) != words.end());
    // Read separately from the window, to have the counts by which the order of the candidates can
    // be checked.
    const solver::WordListLoadResult list =
        solver::LoadWordListFile(QDir(dataFolder).filePath(solver::WordListFileName()));
    QVERIFY(list.List);
    for (size_t k = 0; k < words.size(); ++k) {
        const QString &w = words[k];
        // The pattern 1 2 1 3 3 spelled out: cells 0 and 2 share the given "a", cells 3 and 4
        // share a letter, and different symbols have different letters. "alatt" passes; a word
        // with the same letter at 1 and 3 would not.
        QCOMPARE(w.size(), 5);
        QCOMPARE(w[0], QChar(u'a'));
        QCOMPARE(w[2], QChar(u'a'));
        QCOMPARE(w[3], w[4]);
        QVERIFY(w[1] != w[0] && w[3] != w[0] && w[1] != w[3]);
        // Most frequent first.
        if (k > 0)
            QVERIFY(list.List->Count(words[k - 1]) >= list.List->Count(w));
    }
    // The overview offers them: the first is drawn and clickable.
    QCOMPARE(window->Overview->Candidates(), words);
    QVERIFY(!window->Overview->CandidateRect(0).isEmpty());
    // The second word is another word, with other candidates.
    window->SelectCell(5);
    // Cells 5 and 6 form the second word, so its candidates have two letters.
    const std::vector<QString> second = window->WordCandidates();
    for (const QString &w : second)
        QCOMPARE(w.size(), 2);
}

void SuggestionTest::afterASuggestionTheCandidatesLeadWithTheSuggestedWord_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("fordulo1") << QStringLiteral("fordulo1.htm");
    QTest::newRow("fordulo2") << QStringLiteral("fordulo2.htm");
}

void SuggestionTest::afterASuggestionTheCandidatesLeadWithTheSuggestedWord()
{
    QFETCH(QString, page);
    QFile file(QStringLiteral(TITKOS_SOURCE_DIR "/app/") + page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    driver->ImportPage(file.readAll(), page);
    QVERIFY(suggestAndWait());
    const board::Puzzle &p = window->Puzzle();
    const std::unique_ptr<solver::WordChecker> checker = ProgramWordChecker();
    QVERIFY2(checker->IsReady(), qPrintable(checker->Error()));
    const solver::WordListLoadResult list =
        solver::LoadWordListFile(QDir(dataFolder).filePath(solver::WordListFileName()));
    QVERIFY(list.List);
    // A word starts at cell 0 and at each cell that has a gap before it.
    std::vector<int> starts;
    for (int i = 0; i < p.CellCount(); ++i)
        if (i == 0 || p.CellAt(i).GapBefore)
            starts.push_back(i);
    QVERIFY(starts.size() >= 3);
    // Samples the first, the middle and the last word. With 9 words these are the starts 0, 4 and
    // 8.
    for (const int start : {starts.front(), starts[starts.size() / 2], starts.back()}) {
        window->SelectCell(start);
        QString suggested;
        // Collects the letters up to the next gap. The start itself is let through, since it has a
        // gap before it in every word but the first.
        for (int i = start; i < p.CellCount() && (i == start || !p.CellAt(i).GapBefore); ++i)
            suggested += p.CellAt(i).Letter;
        const std::vector<QString> words = window->WordCandidates();
        const QStringList shown(words.begin(), words.end());
        QVERIFY2(!words.empty(), qPrintable(suggested));
        // Only the suggested word agrees with every suggested letter of a board the
        // suggestion filled; it leads when the list has it, and the rest are words too.
        QString bare = suggested;
        // Trailing stops and commas belong to the board's text but not to the listed word, so the
        // lookup goes without them. The candidate itself must still match the text with them.
        while (bare.endsWith(u'.') || bare.endsWith(u','))
            bare.chop(1);
        if (list.List->Contains(bare))
            QVERIFY2(words.front() == suggested, qPrintable(suggested + QStringLiteral(": ") + shown.join(u' ')));
        // One-letter words are let through without asking the dictionary.
        for (const QString &word : words)
            QVERIFY2(word.size() < 2 || checker->IsWord(word), qPrintable(suggested + QStringLiteral(": ") + word));
    }
}

void SuggestionTest::candidateClickIsOneUndoStep()
{
    driver->ImportPage(testsupport::RoundPage({1, 2, 1, 3, 3, 4, 5}, {5}));
    waitForData();
    window->SelectCell(0);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a"));
    window->SelectCell(1);
    // Here the text is "a-a-- --": symbol 1 has its letter on cells 0 and 2, the rest are empty.
    // The click fills in l and both t's, and undo has to come back to exactly this.
    const QString before = board::BoardText(window->Puzzle());
    const int steps = window->Session().StepCount();
    const std::vector<QString> words = window->Overview->Candidates();
    const auto found = std::find(words.begin(), words.end(), QStringLiteral("alatt"));
    QVERIFY(found != words.end());
    // CandidateRect takes the place in the list, so the iterator's distance from the start is the
    // index wanted.
    const QRect place = window->Overview->CandidateRect(int(found - words.begin()));
    QVERIFY(!place.isEmpty());
    QTest::mouseClick(window->Overview, Qt::LeftButton, {}, place.center());
    QCOMPARE(board::BoardText(window->Puzzle()), QStringLiteral("alatt --"));
    // Two symbols receive letters, yet the word counts as one step.
    QCOMPARE(window->Session().StepCount(), steps + 1);
    QVERIFY(window->Puzzle().IsLetterInUse(u'l'));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(board::BoardText(window->Puzzle()), before);
    QVERIFY(!window->Puzzle().IsLetterInUse(u'l'));
}

void SuggestionTest::candidateThatClashesGivesNothing()
{
    driver->ImportPage(testsupport::RoundPage({1, 2, 1, 3, 3, 4, 5}, {5}));
    waitForData();
    // Symbol 4 outside the word holds "t" as a suggestion, which "alatt" needs.
    std::array<board::SymbolHint, board::SymbolCount> hints{};
    // Symbol 4 is the first cell of the second word, so its "t" is outside the word being filled.
    hints[4].Letter = u't';
    QVERIFY(window->Session().ApplySuggestion(hints));
    window->ShowBoard();
    window->SelectCell(0);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a"));
    window->SelectCell(1);
    const QString before = board::BoardText(window->Puzzle());
    const int steps = window->Session().StepCount();
    // Given by a direct call, so the test does not depend on the overview offering the word.
    window->GiveCandidate(QStringLiteral("alatt"));
    // All or nothing: "l" would be free for symbol 2, but since "t" is taken, no letter of the
    // word is given.
    QCOMPARE(board::BoardText(window->Puzzle()), before);
    QCOMPARE(window->Session().StepCount(), steps);
    QVERIFY2(window->SuggestionNote().contains(QStringLiteral("„t”")),
             qPrintable(window->SuggestionNote()));
    QVERIFY(dialogs->shown.isEmpty());
    // A word whose letters are free is given, and says nothing more.
    window->GiveCandidate(QStringLiteral("akarr"));
    // Symbols 2 and 3 get k and r, and the suggested t of the other word stays. The note left by
    // the refusal must be gone.
    QCOMPARE(board::BoardText(window->Puzzle()), QStringLiteral("akarr t-"));
    QVERIFY(window->SuggestionNote().isEmpty());
}

void SuggestionTest::candidatesIncludeTheUsersSolvedTexts()
{
    // A made-up word no generated list holds, in the store as the program writes it.
    driver->Write(files::SolutionStoreName, testsupport::Win1250(QStringLiteral("zuzuk _ vége\r\n")));
    // One word of five cells with the pattern 1 2 1 2 3, which "zuzuk" fits: z, u, z, u, k.
    driver->ImportPage(testsupport::RoundPage({1, 2, 1, 2, 3}));
    waitForData();
    window->SelectCell(0);
    const std::vector<QString> words = window->WordCandidates();
    QVERIFY(!words.empty());
    // The user's own solved word comes before the words of the list.
    QCOMPARE(words.front(), QStringLiteral("zuzuk"));
}

void SuggestionTest::aWordWithAPasswordCellIsNeverACandidate()
{
    // Two made-up words solved here and added to the store, an "x" of the second marked as
    // the password: the store holds "zuzuk qo_iw", and the second word is offered neither
    // now, from the words the window keeps, nor from the store read afresh.
    driver->ImportPage(testsupport::RoundPage({1, 2, 1, 2, 3, 4, 5, 6, 7, 8}, {5}));
    waitForData();
    // The ten letters go on in cell order, and cell 7, the x of the second word, is marked as the
    // password.
    driver->Solve(QStringLiteral("zuzukqoxiw"), {7});
    window->Command1_Click(5);
    QVERIFY(driver->TakeBoxes().isEmpty());
    // The password's letter is written as an underscore, so the store does not hold the second
    // word in full.
    QCOMPARE(driver->Read(files::SolutionStoreName), QByteArray("zuzuk qo_iw\r\n"));
    // The first round uses the window that solved the board, the second a new window that can know
    // the words just from the store.
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            window.reset();
            openWindow();
        }
        driver->ImportPage(testsupport::RoundPage({1, 2, 1, 2, 3}));
        waitForData();
        window->SelectCell(0);
        const std::vector<QString> solved = window->WordCandidates();
        // The first word has no password cell, so it must be offered. This shows that the solved
        // text is in use, and that the other word is left out for its own reason.
        QVERIFY(!solved.empty());
        QCOMPARE(solved.front(), QStringLiteral("zuzuk"));
        // Five different symbols, a pattern that "qoxiw" fits as well. Its absence therefore comes
        // from the password cell and not from its shape.
        driver->ImportPage(testsupport::RoundPage({1, 2, 3, 4, 5}));
        waitForData();
        window->SelectCell(0);
        const std::vector<QString> open = window->WordCandidates();
        QVERIFY(!open.empty());
        QVERIFY2(std::find(open.begin(), open.end(), QStringLiteral("qoxiw")) == open.end(),
                 qPrintable(QStringList(open.begin(), open.end()).join(u' ')));
    }
}

void SuggestionTest::candidateLineTellsWhenNoWordFits()
{
    // Six cells of one symbol: no word repeats one letter six times. Then a word of two.
    driver->ImportPage(testsupport::RoundPage({6, 6, 6, 6, 6, 6, 1, 2}, {6}));
    waitForData();
    window->SelectCell(0);
    QVERIFY(window->WordCandidates().empty());
    QCOMPARE(window->Overview->Note(), QStringLiteral("Nincs illő szó."));
    // Cell 7 belongs to the second word, which has candidates, so the note about the first word
    // must disappear.
    window->SelectCell(7);
    QVERIFY(!window->Overview->Candidates().empty());
    QCOMPARE(window->Overview->Note(), QString());
    // A word whose letters are all the user's is offered nothing, and told nothing.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("e"));
    window->SelectCell(6);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("s"));
    window->SelectCell(7);
    // Both cells of the second word now have the user's letters. An empty list with no note means
    // there is nothing to fill, unlike the first word, where nothing fits.
    QCOMPARE(board::BoardText(window->Puzzle()), QStringLiteral("------ se"));
    QVERIFY(window->Overview->Candidates().empty());
    QCOMPARE(window->Overview->Note(), QString());
}

void SuggestionTest::aClickOnTheOverviewGivesTheKeysToTheBoard_data()
{
    QTest::addColumn<bool>("candidate");   // else the tile of a symbol
    QTest::newRow("a word candidate") << true;
    QTest::newRow("a symbol's tile") << false;
}

void SuggestionTest::aClickOnTheOverviewGivesTheKeysToTheBoard()
{
    QFETCH(bool, candidate);
    driver->ImportPage(testsupport::RoundPage({1, 2, 1, 3, 3, 4, 5}, {5}));
    waitForData();
    window->SelectCell(0);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a"));
    window->SelectCell(1);
    // The user was typing a name into a list before reaching for the mouse.
    window->Combo1[0]->setFocus();
    QVERIFY(window->Combo1[0]->hasFocus());
    QRect place;
    if (candidate) {
        const std::vector<QString> words = window->Overview->Candidates();
        const auto found = std::find(words.begin(), words.end(), QStringLiteral("alatt"));
        QVERIFY(found != words.end());
        // The rectangle is looked up by the word's place among the candidates, as the overview
        // knows them by index.
        place = window->Overview->CandidateRect(int(found - words.begin()));
    } else {
        // The tile after which no other comes; Distinct() is 5 here, so this is entry 4.
        place = window->Overview->EntryRect(window->Overview->Shown().Distinct() - 1);
    }
    QVERIFY(!place.isEmpty());
    QTest::mouseClick(window->Overview, Qt::LeftButton, {}, place.center());
    auto *box = qobject_cast<ui::CellBoxWidget *>(QApplication::focusWidget());
    QVERIFY(box);
    // The keys must go to the selected cell's box, so that what is typed next lands where the
    // selection is.
    QCOMPARE(box->Index(), window->State().SelectedCell);
    if (candidate)
        QCOMPARE(board::BoardText(window->Puzzle()), QStringLiteral("alatt --"));
}

void SuggestionTest::enterAfterAClickedCommandConfirmsTheSuggestion()
{
    importDemo();
    // The save box, cancelled: the button was clicked, not reached with Tab.
    QTest::mouseClick(window->Command1[3], Qt::LeftButton);
    // Reading the boxes also clears them, so the later check sees just what Enter may have opened.
    QCOMPARE(driver->TakeBoxes().size(), 1);
    QVERIFY(suggestAndWait());
    QVERIFY(window->Puzzle().HasSuggestedLetters());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Enter must reach the board and confirm. If the clicked button took it, the save box would
    // open a second time.
    QVERIFY2(driver->TakeBoxes().isEmpty(), "Enter opened the save box again");
    QVERIFY(!window->Puzzle().HasSuggestedLetters());
}

void SuggestionTest::hintGivesTheMostCertainLetterOfTheLastAnswer()
{
    importDemo();
    QVERIFY(suggestAndWait());
    // How sure the answer was of each symbol's letter.
    std::array<board::SymbolHint, board::SymbolCount> answer{};
    for (int s : suggestedSymbols(window->Puzzle()))
        answer[size_t(s)] = window->Puzzle().HintOf(s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!window->Puzzle().HasSuggestedLetters());
    // The suggestion was the only step, so with it undone the board is the one the search started
    // from.
    QVERIFY(!window->Session().CanUndo());
    const board::Puzzle before = window->Puzzle();

    // The board is as the answer found it: the hint takes its letter from there.
    QSignalSpy searches(window.get(), &Form1::suggestionFinished);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5, Qt::ShiftModifier);
    QCOMPARE(searches.count(), 0);
    QVERIFY(!window->SuggestionRunning());
    const board::Puzzle &p = window->Puzzle();
    const QList<int> given = suggestedSymbols(p);
    QCOMPARE(given.size(), 1);
    const int symbol = given[0];
    // No symbol may be surer than the one chosen. Equal confidences pass, so the test does not say
    // which of two equally sure symbols comes first.
    for (int s = 0; s < board::SymbolCount; ++s)
        QVERIFY2(answer[size_t(s)].Confidence <= answer[size_t(symbol)].Confidence,
                 qPrintable(QStringLiteral("symbol %1 was surer than %2").arg(s).arg(symbol)));
    QCOMPARE(p.LetterOf(symbol), answer[size_t(symbol)].Letter);
    // In the suggestion's ink, selected with its symbol's cells highlighted.
    QCOMPARE(p.CellAt(window->State().SelectedCell).Symbol, symbol);
    for (int i = 0; i < p.CellCount(); ++i) {
        const bool mine = p.CellAt(i).Symbol == symbol;
        // Just the hinted symbol's cells show a letter; all the others stay blank although the
        // answer had a letter for them too.
        QCOMPARE(window->PictureBox[size_t(i)]->Printed().isEmpty(), !mine);
        if (mine) {
            QCOMPARE(window->PictureBox[size_t(i)]->Ink(), QColor::fromRgba(ui::SuggestionInk));
            QVERIFY(window->HighlightOf(i) != ui::CellHighlight::None);
        }
    }
    // The overview tells which symbol it was.
    QCOMPARE(window->Overview->Hinted(), symbol);
    QVERIFY2(window->SuggestionNote().contains(QStringLiteral("„%1”").arg(p.LetterOf(symbol))),
             qPrintable(window->SuggestionNote()));
    QCOMPARE(window->Overview->Note(), window->SuggestionNote());

    // One step, in place of the undone answer's.
    QCOMPARE(window->Session().StepCount(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(testsupport::BoardDifference(window->Puzzle(), before), QString());
    QVERIFY(!window->Session().CanUndo());
}

void SuggestionTest::hintSearchesWhenThereIsNoAnswerForTheBoard_data()
{
    QTest::addColumn<bool>("byButton");   // else Shift+F5
    QTest::newRow("Shift+F5") << false;
    QTest::newRow("the Tipp button") << true;
}

void SuggestionTest::hintSearchesWhenThereIsNoAnswerForTheBoard()
{
    QFETCH(bool, byButton);
    importDemo();
    const int steps = window->Session().StepCount();
    QSignalSpy done(window.get(), &Form1::suggestionFinished);
    // Asks for the hint by the row's means. It is used twice, first with no answer at hand and
    // then with one.
    auto askHint = [&] {
        if (byButton)
            QTest::mouseClick(window->Overview->HintButton(), Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5, Qt::ShiftModifier);
    };
    askHint();
    QVERIFY(window->SuggestionRunning());
    // While the search runs the button is off, so a second click cannot ask again.
    QVERIFY(!window->Overview->HintButton()->isEnabled());
    QVERIFY(done.wait(SolveBudgetMs));
    QVERIFY(dialogs->shown.isEmpty());
    // The search finds letters for the whole board, but a hint gives just one symbol's.
    QCOMPARE(suggestedSymbols(window->Puzzle()).size(), 1);
    QCOMPARE(window->Session().StepCount(), steps + 1);
    const int first = suggestedSymbols(window->Puzzle())[0];

    // A second hint comes from the same answer and keeps the first one's letter.
    askHint();
    // Still one finished search, the one started by the first hint: the board has changed just by
    // that hint, so its answer is still good.
    QCOMPARE(done.count(), 1);
    const QList<int> given = suggestedSymbols(window->Puzzle());
    QCOMPARE(given.size(), 2);
    QVERIFY(given.contains(first));
    QCOMPARE(window->Session().StepCount(), steps + 2);
    QVERIFY(qobject_cast<ui::CellBoxWidget *>(QApplication::focusWidget()));
}

void SuggestionTest::hintGivesNothingWhenEverySymbolShowsALetter()
{
    importDemo();
    QVERIFY(suggestAndWait());
    const board::Puzzle before = window->Puzzle();
    const int steps = window->Session().StepCount();
    // Every symbol already shows a suggested letter, so there is nothing to hint. The user is told
    // by a note and not by a box, and neither the board nor the steps change.
    window->GiveHint();
    QVERIFY(!window->SuggestionRunning());
    QCOMPARE(testsupport::BoardDifference(window->Puzzle(), before), QString());
    QCOMPARE(window->Session().StepCount(), steps);
    QVERIFY(dialogs->shown.isEmpty());
    QVERIFY(!window->SuggestionNote().isEmpty());
}

void SuggestionTest::hintRefusesAsTheSuggestionDoes()
{
    QFETCH(QString, board);
    QFETCH(QString, forced);
    QFETCH(QString, message);
    // The same check as for the suggestion, with the hint command in its place.
    expectRefusal(board, forced, message, &Form1::GiveHint);
}

void SuggestionTest::everyTileShowsAtTheDesignSize_data()
{
    QTest::addColumn<bool>("suggested");
    QTest::newRow("before a suggestion") << false;
    QTest::newRow("after a suggestion") << true;
}

void SuggestionTest::everyTileShowsAtTheDesignSize()
{
    QFETCH(bool, suggested);
    importDemo();
    // Fixes the size the rest relies on: whether all the tiles fit without scrolling depends on
    // it.
    QCOMPARE(window->size(), QSize(952, 619));
    if (suggested)
        QVERIFY(suggestAndWait());
    ui::SymbolOverviewView *view = window->Overview;
    QCOMPARE(view->Shown().Distinct(), 24);
    QCOMPARE(view->Shown().HasSuggestions(), suggested);
    // On failure the message gives the overview's size, the bottom of the last tile (index 23 of
    // 24) and the top of the detail line, which shows how much room is lacking.
    QVERIFY2(!view->ScrollBar()->isVisible(),
             qPrintable(QStringLiteral("%1x%2, tiles down to %3, detail at %4")
                            .arg(view->contentsRect().width()).arg(view->contentsRect().height())
                            .arg(view->EntryRect(23).bottom()).arg(view->DetailRect().top())));
    // A tile counts when its edge is painted at all four corners, inside the
    // overview and above the line under the tiles, and no other tile covers it.
    const QImage look = view->grab().toImage();
    // The area left for the tiles. QRect's bottom is its last row, so for contents ending at 299
    // and a detail line starting at 260 the change is 260 - 299 - 1 = -40, and the area ends at
    // 259, right above the line.
    const QRect room = view->contentsRect().adjusted(0, 0, 0, view->DetailRect().top() - view->contentsRect().bottom() - 1);
    // The edge of a tile: grey, the selected symbol's blue, or the hint's frame.
    const QList<QColor> edges{QColor(170, 170, 170), QColor(0, 70, 200),
                              QColor::fromRgba(ui::SuggestionInk)};
    // The colour has to match exactly, so a corner that is blended or painted over does not count
    // as an edge.
    auto edge = [&](const QPoint &p) { return edges.contains(look.pixelColor(p)); };
    int painted = 0;
    for (int k = 0; k < view->Shown().Distinct(); ++k) {
        const QRect tile = view->EntryRect(k);
        // A tile reaching into the detail line or out of the overview is not counted, so the total
        // falls short of 24 and the test fails.
        if (!room.contains(tile))
            continue;
        if (edge(tile.topLeft()) && edge(tile.topRight()) && edge(tile.bottomLeft())
            && edge(tile.bottomRight()))
            ++painted;
    }
    QCOMPARE(painted, 24);
}

// Supplies main with a QApplication. The moc file is included after it because the test class,
// with its Q_OBJECT, is declared in this source file and not in a header.
QTEST_MAIN(SuggestionTest)
#include "tst_suggestion.moc"
