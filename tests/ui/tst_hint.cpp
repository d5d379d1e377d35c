// The hint (Shift+F5, "Tipp"): one letter of the suggestion, from the last answer while
// it fits the board, else from a new search, and the boards it refuses.
#include "SuggestionWindow.h"

#include <QtTest>

using ui::Form1;
using namespace testsupport;

// Each test imports a board, asks for a hint by key, button or direct call, and compares the
// board, the undo history and the note with what they were before. The finished signal is counted
// to tell a hint taken from a kept answer, which comes at once, from one that needs a search,
// which has to be waited for. The fixture's SetUp() and TearDown() frame each test, and its
// suggestAndWait() produces the full answer that some of them start from.
class HintTest : public QObject, protected testsupport::SuggestionWindow {
    Q_OBJECT

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    void hintGivesTheMostCertainLetterOfTheLastAnswer();
    void hintSearchesWhenThereIsNoAnswerForTheBoard_data();
    void hintSearchesWhenThereIsNoAnswerForTheBoard();
    void hintGivesNothingWhenEverySymbolShowsALetter();
    void hintRefusesAsTheSuggestionDoes();
    // refusalRows() supplies the columns board, forced and message that the test fetches.
    void hintRefusesAsTheSuggestionDoes_data() { refusalRows(); }
};

void HintTest::hintGivesTheMostCertainLetterOfTheLastAnswer()
{
    importDemo();
    QVERIFY(suggestAndWait());
    // How sure the answer was of each symbol's letter.
    std::array<board::SymbolHint, board::SymbolCount> answer{};
    // The hints are copied now because the undo below takes the suggested letters off the board
    // again.
    for (int s : suggestedSymbols(window->Puzzle()))
        answer[size_t(s)] = window->Puzzle().HintOf(s);
    // One Ctrl+Z takes back the whole answer, however many letters it gave, and leaves nothing
    // more to undo.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!window->Puzzle().HasSuggestedLetters());
    QVERIFY(!window->Session().CanUndo());
    const board::Puzzle before = window->Puzzle();

    // The board is as the answer found it: the hint takes its letter from there.
    QSignalSpy searches(window.get(), &Form1::suggestionFinished);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5, Qt::ShiftModifier);
    // No finished signal and no running search together show that the letter came from the kept
    // answer.
    QCOMPARE(searches.count(), 0);
    QVERIFY(!window->SuggestionRunning());
    // A reference to the live board, while before is a copy that the end of the test compares
    // with.
    const board::Puzzle &p = window->Puzzle();
    const QList<int> given = suggestedSymbols(p);
    QCOMPARE(given.size(), 1);
    const int symbol = given[0];
    // Equal confidence is allowed: when two symbols tie for the highest value, either is a right
    // choice.
    for (int s = 0; s < board::SymbolCount; ++s)
        QVERIFY2(answer[size_t(s)].Confidence <= answer[size_t(symbol)].Confidence,
                 qPrintable(QStringLiteral("symbol %1 was surer than %2").arg(s).arg(symbol)));
    QCOMPARE(p.LetterOf(symbol), answer[size_t(symbol)].Letter);
    // In the suggestion's ink, selected with its symbol's cells highlighted.
    QCOMPARE(p.CellAt(window->State().SelectedCell).Symbol, symbol);
    for (int i = 0; i < p.CellCount(); ++i) {
        const bool mine = p.CellAt(i).Symbol == symbol;
        // The two sides are equal when the hinted symbol's cells print something and the others
        // print nothing, so one line checks both cases.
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

void HintTest::hintSearchesWhenThereIsNoAnswerForTheBoard_data()
{
    QTest::addColumn<bool>("byButton");   // else Shift+F5
    QTest::newRow("Shift+F5") << false;
    QTest::newRow("the Tipp button") << true;
}

void HintTest::hintSearchesWhenThereIsNoAnswerForTheBoard()
{
    QFETCH(bool, byButton);
    importDemo();
    const int steps = window->Session().StepCount();
    QSignalSpy done(window.get(), &Form1::suggestionFinished);
    // Both hints of a row are asked for in the same way, by the button or by the keys.
    auto askHint = [&] {
        if (byButton)
            QTest::mouseClick(window->Overview->HintButton(), Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5, Qt::ShiftModifier);
    };
    askHint();
    // The search goes on after the request returns, so it must be seen running here; its end comes
    // as a signal.
    QVERIFY(window->SuggestionRunning());
    QVERIFY(!window->Overview->HintButton()->isEnabled());
    // wait() runs the event loop until the signal arrives and gives false when the time is over.
    QVERIFY(done.wait(SolveBudgetMs));
    QVERIFY(dialogs->shown.isEmpty());
    QCOMPARE(suggestedSymbols(window->Puzzle()).size(), 1);
    QCOMPARE(window->Session().StepCount(), steps + 1);
    const int first = suggestedSymbols(window->Puzzle())[0];

    // A second hint comes from the same answer and keeps the first one's letter.
    askHint();
    // Still the one signal of the first hint, so no second search has finished.
    QCOMPARE(done.count(), 1);
    const QList<int> given = suggestedSymbols(window->Puzzle());
    QCOMPARE(given.size(), 2);
    QVERIFY(given.contains(first));
    QCOMPARE(window->Session().StepCount(), steps + 2);
    // This holds for the button row too: the click must not leave the focus on the button.
    QVERIFY(qobject_cast<ui::CellBoxWidget *>(QApplication::focusWidget()));
}

void HintTest::hintGivesNothingWhenEverySymbolShowsALetter()
{
    importDemo();
    QVERIFY(suggestAndWait());
    const board::Puzzle before = window->Puzzle();
    const int steps = window->Session().StepCount();
    // With a letter on each symbol there is nothing to give, so the call must leave board and
    // history alone and say so in the note, without a box.
    window->GiveHint();
    QVERIFY(!window->SuggestionRunning());
    QCOMPARE(testsupport::BoardDifference(window->Puzzle(), before), QString());
    QCOMPARE(window->Session().StepCount(), steps);
    QVERIFY(dialogs->shown.isEmpty());
    QVERIFY(!window->SuggestionNote().isEmpty());
}

void HintTest::hintRefusesAsTheSuggestionDoes()
{
    QFETCH(QString, board);
    QFETCH(QString, forced);
    QFETCH(QString, message);
    // The hint is passed as a member function, so the fixture's refusal check runs with GiveHint()
    // as the action.
    expectRefusal(board, forced, message, &Form1::GiveHint);
}

QTEST_MAIN(HintTest)
#include "tst_hint.moc"
