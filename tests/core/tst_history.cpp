// The undo history: sequences of the solving steps with undo and redo, each
// checked against the plain handlers replayed without a history; and which
// board counts as saved.
#include "SessionSteps.h"
#include "board/History.h"

#include <QtTest>

using testsupport::BoardDifference;
using testsupport::DescribeBoard;
using testsupport::ParseSteps;
using testsupport::RecordedSession;

namespace {

// Six cells: symbol 0 in cells 0 and 2, symbol 1 in cells 1 and 4.
const std::vector<int> SixCells{0, 1, 0, 2, 1, 3};
// A stored solution of that board: a word gap before cell 3, cell 2 a password cell.
const QString SixCellsSolution = QStringLiteral("eb_ kbt");

} // namespace

// Scripts drive most of the tests: a short text is turned into steps, and the board is judged
// after them. Each test or row builds its own board and history, so no state passes between them.
class HistoryTest : public QObject {
    Q_OBJECT

private slots:
    void stepsUndoneAndRedone_data();
    void stepsUndoneAndRedone();
    void undoingEverythingGivesTheStartBack();
    void unsavedChanges_data();
    void unsavedChanges();
    void restoreKeepsThePictureSizes();
    void restoreReportsOnlyTheBoxesThatDiffer();
};

void HistoryTest::stepsUndoneAndRedone_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("code");

    QTest::newRow("a letter given") << "r0 =e" << "e-e---" << "????";
    QTest::newRow("a letter given, undone") << "r0 =e u" << "------" << "????";
    QTest::newRow("a letter given, undone, redone") << "r0 =e u y" << "e-e---" << "????";
    QTest::newRow("a letter replaced") << "r0 =e r2 =a" << "a-a---" << "????";
    QTest::newRow("a letter replaced, undone: the old one is back") << "r0 =e r2 =a u" << "e-e---"
                                                                    << "????";
    QTest::newRow("a letter taken off") << "r0 =e r2 =e" << "------" << "????";
    QTest::newRow("a letter taken off, undone") << "r0 =e r2 =e u" << "e-e---" << "????";
    QTest::newRow("a refused letter is no step") << "r0 =e r1 =e u" << "------" << "????";
    QTest::newRow("a refused letter, then a free one") << "r0 =e r1 =e =a u" << "e-e---" << "????";
    QTest::newRow("a letter while the palette is closed is no step") << "r0 =e c =a u" << "------"
                                                                     << "????";
    QTest::newRow("a password mark") << "r3 =k r3 p" << "---k*--" << "13";
    QTest::newRow("a password mark, undone") << "r3 =k r3 p u" << "---k--" << "????";
    QTest::newRow("a password mark taken off, undone") << "r3 =k r3 p r3 p u" << "---k*--" << "13";
    QTest::newRow("a letter given to a marked symbol, undone") << "r3 p r3 =k u" << "----*--" << "?";
    // The same cells, two boxes: the mark's "-" printed by the password button, and nothing
    // once a letter given to the marked cell is taken off again. Undo and redo give back
    // the box each step left, not one worked out from the cells.
    QTest::newRow("a marked cell's letter taken off, both steps undone") << "r3 p r3 =k r3 =k u u"
                                                                       << "----*--" << "?";
    QTest::newRow("a marked cell's letter taken off, undone and redone")
        << "r3 p r3 =k r3 =k u u y y" << "----*--" << "?";
    QTest::newRow("a word gap") << "l2 g2" << "-- ----" << "????";
    QTest::newRow("a word gap, undone") << "l2 g2 u" << "------" << "????";
    QTest::newRow("a word gap taken away, undone") << "l2 g2 l2 g2 u" << "-- ----" << "????";
    QTest::newRow("a double click after a right press is no step") << "r2 g2 u" << "------"
                                                                    << "????";
    QTest::newRow("the search fill") << "s" << "ebe* kbt" << "6";
    QTest::newRow("the search fill, undone as one step") << "r0 =a s u" << "a-a---" << "????";
    QTest::newRow("the search fill, undone and redone") << "s u y" << "ebe* kbt" << "6";
    QTest::newRow("a new step drops what redo would bring back") << "r0 =e u r1 =a u y y"
                                                                 << "-a--a-" << "????";
    QTest::newRow("undo on a fresh board does nothing") << "u u" << "------" << "????";
    QTest::newRow("redo with nothing undone does nothing") << "r0 =e y" << "e-e---" << "????";
    QTest::newRow("every kind of step, all undone")
        << "r0 =e r1 =a l3 g3 r3 p s r5 =z u u u u u u" << "------" << "????";
    QTest::newRow("every kind of step, two undone")
        << "r0 =e r1 =a l3 g3 r3 p r5 =z u u" << "eae -a-" << "????";
}

void HistoryTest::stepsUndoneAndRedone()
{
    QFETCH(QString, script);
    QFETCH(QString, cells);
    QFETCH(QString, code);
    RecordedSession b(SixCells, SixCellsSolution);
    int k = 0;
    for (const testsupport::Step &step : ParseSteps(script)) {
        b.Apply(step);
        ++k;
        const QString difference = BoardDifference(b.Board(), b.Replay());
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("after step %1: %2").arg(k).arg(difference)));
    }
    QCOMPARE(DescribeBoard(b.Board()), cells);
    QCOMPARE(b.Board().PasswordCaption(), code);
}

void HistoryTest::undoingEverythingGivesTheStartBack()
{
    RecordedSession b(SixCells, SixCellsSolution);
    for (const testsupport::Step &step :
         ParseSteps("r0 =e r2 =a l1 g1 r4 =k r4 p r1 =k s l1 g1 r5 p")) {
        b.Apply(step);
    }
    QVERIFY(b.session.StepCount() >= 8);
    QVERIFY(!BoardDifference(b.Board(), b.start).isEmpty());
    while (b.session.CanUndo())
        b.Apply({testsupport::Step::Undo});
    QCOMPARE(BoardDifference(b.Board(), b.start), QString());
    for (int k = 0; k < board::PaletteSize; ++k)
        QVERIFY(!b.Board().LetterInUse(k));
    // And redoing all of it gives the last board again.
    const board::Puzzle undone = b.Board();
    while (b.session.CanRedo())
        b.Apply({testsupport::Step::Redo});
    QCOMPARE(BoardDifference(b.Board(), b.Replay()), QString());
    QVERIFY(!BoardDifference(b.Board(), undone).isEmpty());
}

void HistoryTest::unsavedChanges_data()
{
    // "e" a step, "u" undo, "y" redo, "s" saved, "n" a new start (import or load).
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("just started") << "" << false;
    QTest::newRow("one step") << "e" << true;
    // The board handed to Start counts as saved, so coming back to it leaves nothing unsaved.
    QTest::newRow("the only step undone: the started board again") << "e u" << false;
    QTest::newRow("a step undone and redone") << "e u y" << true;
    QTest::newRow("saved") << "e e s" << false;
    QTest::newRow("a step after the save") << "e s e" << true;
    QTest::newRow("saved, one undone") << "e e s u" << true;
    QTest::newRow("saved, undone, redone to the saved board") << "e e s u y" << false;
    // The save was made after two steps. Both are undone and a new step replaces them, so no undo
    // or redo can reach the saved board any more.
    QTest::newRow("the saved board dropped by a new step") << "e e s u u e u" << true;
    // Even the start board counts as unsaved here, because the later save took over its place as
    // the saved one. The last undo has nothing left to do.
    QTest::newRow("the saved board dropped, all undone") << "e e s u u e u u" << true;
    QTest::newRow("a new start after steps") << "e e n" << false;
    QTest::newRow("undo beyond the start") << "u u" << false;
}

void HistoryTest::unsavedChanges()
{
    QFETCH(QString, script);
    QFETCH(bool, unsaved);
    board::Puzzle p;
    testsupport::SetUpBoard(p, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    board::History h;
    h.Start(p);
    // Moves on with every step and is not set back by an undo, so each step letters a fresh cell
    // and makes a board unlike the dropped ones. Ten cells allow ten steps in a script.
    int next = 0;
    for (const QChar c : script) {
        if (c == u'e') {
            p.ShowCellLetter(next++, u'a');
            h.Record(p);
        } else if (c == u'u') {
            h.Undo(p);
        } else if (c == u'y') {
            h.Redo(p);
        } else if (c == u's') {
            h.MarkSaved();
        } else if (c == u'n') {
            h.Start(p);
        }
    }
    QCOMPARE(h.HasUnsavedChanges(), unsaved);
}

void HistoryTest::restoreKeepsThePictureSizes()
{
    board::Puzzle p;
    testsupport::SetUpBoard(p, SixCells);
    board::History h;
    h.Start(p);
    p.GiveLetter(0, board::Palette()[0].Letter);   // cells 0 and 2
    h.Record(p);
    // The pictures are read again (a larger symbol 0) after both states were taken.
    p.SetSymbolSize(0, 600, 700);
    QVERIFY(h.Undo(p));
    QCOMPARE(p.CellAt(0).Letter, board::NoLetter);
    // The box sizes itself to the picture it is given: the restored board still
    // knows the new size, not the one its state was taken with.
    p.ShowCellLetter(0, u'k');
    p.ClearCellLetter(0);
    QCOMPARE(p.Box(0).Width, 600);
    QCOMPARE(p.Box(0).Height, 700);
}

void HistoryTest::restoreReportsOnlyTheBoxesThatDiffer()
{
    board::Puzzle p;
    testsupport::SetUpBoard(p, SixCells);
    board::History h;
    h.Start(p);
    p.GiveLetter(1, board::Palette()[0].Letter);   // cells 1 and 4
    h.Record(p);
    // Taking the changes also empties the collection. Those left from the set-up and the letter
    // are cleared first, so that only what the undo touches is counted.
    p.TakeChangedBoxes();
    p.TakePaletteChanged();
    QVERIFY(h.Undo(p));
    std::bitset<board::MaxCells> expected;
    expected.set(1);
    expected.set(4);
    QCOMPARE(p.TakeChangedBoxes(), expected);
    QVERIFY(p.TakePaletteChanged());
    QVERIFY(h.Redo(p));
    QCOMPARE(p.TakeChangedBoxes(), expected);
    // A redo with nothing to bring back returns false and marks no box as changed.
    QVERIFY(!h.Redo(p));
    QCOMPARE(p.TakeChangedBoxes().count(), size_t(0));
}

QTEST_GUILESS_MAIN(HistoryTest)
#include "tst_history.moc"
