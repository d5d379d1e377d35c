// The session's intents, each as the window hands it over: what it does to the board,
// whether it is an undo step, and that undoing it gives the board before it back.
#include "SessionSteps.h"
#include "board/Session.h"
#include "files/SolutionSearch.h"

#include <QtTest>

#include <functional>

using board::Session;

namespace {

// Six cells: symbol 0 in cells 0 and 2, symbol 1 in cells 1 and 4.
const std::vector<int> SixCells{0, 1, 0, 2, 1, 3};

using Intent = std::function<void(Session &)>;

// Suggested letters for symbols 2 and 3 only, "k" the surer.
std::array<board::SymbolHint, board::SymbolCount> twoHints()
{
    // The braces give the other symbols a default hint, which suggests no letter. On SixCells,
    // symbol 2 is cell 3 and symbol 3 is cell 5.
    std::array<board::SymbolHint, board::SymbolCount> hints{};
    hints[2].Letter = u'k';
    hints[2].Confidence = 0.9f;
    hints[3].Letter = u't';
    hints[3].Confidence = 0.4f;
    return hints;
}

} // namespace

// Lets a std::function be a table column, so each row carries the call it tests.
Q_DECLARE_METATYPE(Intent)

class SessionTest : public QObject {
    Q_OBJECT

private slots:
    void intents_data();
    void intents();
    void putOnBoardStartsTheHistory();
    void undoAndRedoPutThePaletteAway();
};

void SessionTest::intents_data()
{
    // In a script, r and l are a right and a left press on a cell, = gives a letter, g toggles a
    // gap and c closes the palette.
    QTest::addColumn<QString>("before");   // steps (SessionSteps' script) before the intent
    QTest::addColumn<Intent>("intent");
    QTest::addColumn<bool>("step");        // the intent is one undo step
    // One character per cell, with - for no letter, * after a password cell and a blank before a
    // cell with a gap.
    QTest::addColumn<QString>("cells");    // DescribeBoard after it

    // The letter is captured by value because the intent runs later, in intents(), when this
    // function has returned.
    const auto click = [](QChar letter) {
        return Intent([letter](Session &s) { s.ClickPaletteLetter(letter); });
    };
    QTest::newRow("a palette letter after a right press") << "r0" << click(u'e') << true << "e-e---";
    QTest::newRow("a palette letter with the palette closed") << "r0 c" << click(u'e') << false
                                                              << "------";
    QTest::newRow("a palette letter after a left press") << "l0" << click(u'e') << false << "------";
    // Symbol 0 holds e, and a letter may stand for one symbol at a time, so symbol 1 in cell 1
    // does not get it.
    QTest::newRow("a letter another symbol holds is refused") << "r0 =e r1" << click(u'e') << false
                                                              << "e-e---";
    // Cell 2 has the same symbol as cell 0, so taking e off through one clears both.
    QTest::newRow("the symbol's own letter again takes it off") << "r0 =e r2" << click(u'e') << true
                                                                << "------";
    QTest::newRow("a typed letter needs no open palette")
        << "r3 c" << Intent([](Session &s) { s.GiveLetter(u'k'); }) << true << "---k--";
    QTest::newRow("a letter outside the palette is ignored")
        << "r3" << Intent([](Session &s) { s.GiveLetter(u'1'); }) << false << "------";
    // QVERIFY returns from the lambda on failure, not from intents(), which goes on to its own
    // checks.
    QTest::newRow("taking a letter off")
        << "r0 =e r2" << Intent([](Session &s) { QVERIFY(s.TakeLetterOff()); }) << true << "------";
    QTest::newRow("taking off where there is no letter")
        << "r0 =e r1" << Intent([](Session &s) { QVERIFY(!s.TakeLetterOff()); }) << false << "e-e---";
    QTest::newRow("a password mark")
        << "r3 =k r3" << Intent([](Session &s) { QVERIFY(s.TogglePassword()); }) << true << "---k*--";
    QTest::newRow("a word gap after a left press")
        << "l2" << Intent([](Session &s) { QVERIFY(s.ToggleGap(2)); }) << true << "-- ----";
    QTest::newRow("a double click after a right press gives no gap")
        << "r2" << Intent([](Session &s) { QVERIFY(!s.ToggleGap(2)); }) << false << "------";
    // The line gives e to cell 0 and hides cell 2 behind "_". Both have symbol 0, so cell 2 shows
    // e as well, with the password mark, and the earlier a is replaced.
    QTest::newRow("the search fill")
        << "r0 =a"
        << Intent([](Session &s) { s.FillFromSolution(files::SolvedCellsOfLine(QStringLiteral("eb_ kbt"))); })
        << true << "ebe* kbt";
    QTest::newRow("a suggestion")
        << "" << Intent([](Session &s) { QVERIFY(s.ApplySuggestion(twoHints())); }) << true << "---k-t";
    QTest::newRow("a suggestion of nothing, with nothing suggested before")
        << "" << Intent([](Session &s) { QVERIFY(!s.ApplySuggestion({})); }) << false << "------";
    // The e was given by hand and is no suggestion, so there is nothing to confirm and no step.
    QTest::newRow("confirming nothing")
        << "r0 =e" << Intent([](Session &s) { QVERIFY(!s.ConfirmSuggestions()); }) << false << "e-e---";
    // The result is the symbol number 2, not the cell: k appears in cell 3. Symbol 3 loses with
    // 0.4 against 0.9.
    QTest::newRow("a hint: the surer of the open symbols")
        << "" << Intent([](Session &s) { QCOMPARE(s.GiveHint(twoHints()), 2); }) << true << "---k--";
    QTest::newRow("a hint where every symbol shows a letter")
        << "r0 =a r1 =b r3 =c r5 =d"
        << Intent([](Session &s) { QCOMPARE(s.GiveHint(twoHints()), -1); }) << false << "abacbd";
    // The press is on cell 1, yet the word is laid from cell 0, because without gaps the whole row
    // is one word.
    QTest::newRow("a word given")
        << "r1" << Intent([](Session &s) { QCOMPARE(s.GiveWord(QStringLiteral("ebekbt")).Outcome,
                                                   board::LetterOutcome::Given); })
        << true << "ebekbt";
    // The gap makes cells 3 to 5 a word with symbols 2, 1 and 3. The a of "kat" would go to symbol
    // 1, but symbol 0 holds it in cells 0 and 2. The k and t must not be placed either.
    QTest::newRow("a word refused: one of its letters belongs to a symbol outside it")
        << "r0 =a l3 g3 r3"
        << Intent([](Session &s) { QCOMPARE(s.GiveWord(QStringLiteral("kat")).Outcome,
                                            board::LetterOutcome::Refused); })
        << false << "a-a ---";
}

void SessionTest::intents()
{
    QFETCH(QString, before);
    QFETCH(Intent, intent);
    QFETCH(bool, step);
    QFETCH(QString, cells);
    Session session;
    testsupport::SetUpBoard(session, SixCells);
    for (const testsupport::Step &s : testsupport::ParseSteps(before))
        testsupport::ApplyStep(session, s, QString());
    // A copy, not a reference: the intent changes the session's board, and the state before it is
    // needed for both comparisons below.
    const board::Puzzle was = session.Board();
    const int steps = session.StepCount();
    intent(session);
    QCOMPARE(testsupport::DescribeBoard(session.Board()), cells);
    QCOMPARE(session.StepCount(), steps + (step ? 1 : 0));
    // An intent that adds no step could not be undone, so it must leave the board exactly as it
    // was.
    if (!step) {
        QCOMPARE(testsupport::BoardDifference(session.Board(), was), QString());
        return;
    }
    QVERIFY(session.Undo());
    QCOMPARE(testsupport::BoardDifference(session.Board(), was), QString());
}

void SessionTest::putOnBoardStartsTheHistory()
{
    Session session;
    testsupport::SetUpBoard(session, SixCells);
    // Leaves a letter and an unsaved change behind, so the checks after PutOnBoard show that both
    // are gone.
    session.Press(0, board::WindowState::RightButton);
    session.ClickPaletteLetter(u'e');
    QVERIFY(session.HasUnsavedChanges());
    std::vector<board::Cell> cells(3);
    cells[0].Symbol = 4;
    cells[1].Symbol = 5;
    cells[2].Symbol = 4;
    // Cell 0 has the same symbol but no letter. The expected "--a" shows that loading keeps cells
    // as given and does not spread the letter.
    cells[2].Letter = u'a';
    session.Reset();
    QVERIFY(session.PutOnBoard(cells, true));
    QCOMPARE(session.StepCount(), 0);
    QVERIFY(!session.CanUndo());
    QVERIFY(!session.HasUnsavedChanges());
    QCOMPARE(testsupport::DescribeBoard(session.Board()), QStringLiteral("--a"));
    // The round page's blank after its last reference, on the hidden cell past the end.
    QVERIFY(session.Board().CellAt(3).GapBefore);
    // Laid out at once: the boxes are shown.
    QVERIFY(session.Board().Box(0).Visible);
    // An empty list of cells is refused with false.
    session.Reset();
    QVERIFY(!session.PutOnBoard({}, false));
}

void SessionTest::undoAndRedoPutThePaletteAway()
{
    Session session;
    testsupport::SetUpBoard(session, SixCells);
    session.Press(0, board::WindowState::RightButton);
    session.ClickPaletteLetter(u'e');
    // The second press opens the palette again after the letter was given, so Undo has something
    // to put away.
    session.Press(3, board::WindowState::RightButton);
    QVERIFY(session.State().PaletteClickActs());
    QVERIFY(session.Undo());
    QVERIFY(!session.State().PaletteClickActs());
    // A press is not a step, so it must leave the undone letter available to Redo.
    session.Press(3, board::WindowState::RightButton);
    QVERIFY(session.Redo());
    QVERIFY(!session.State().PaletteClickActs());
    // One step was undone and is now back, so there is nothing further to redo.
    QVERIFY(!session.Redo());
}

QTEST_GUILESS_MAIN(SessionTest)
#include "tst_session.moc"
