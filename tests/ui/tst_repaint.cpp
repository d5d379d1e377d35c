// What the window shows after the board changes on screen must be exactly what a
// window that was given the final board from the start shows: a relayout that
// repaints only part of the window must leave no box, letter or ground behind.

#include "BoardSetup.h"
#include "ScriptedDialogs.h"
#include "ui/widgets/CommandButton.h"
#include "ui/window/Form1.h"
#include "ui/widgets/PaletteLabel.h"
#include "ui/overview/SymbolOverviewView.h"

#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QScrollBar>

#include <QImage>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

using ui::Form1;

namespace {

using BoardStep = std::function<void(Form1 &)>;

// A full board: every symbol in turn, a word gap before every seventh cell and
// a letter in every third one.
void fullBoard(Form1 &w)
{
    w.ResetBoard();
    for (int i = 0; i < board::MaxCells; ++i)
        w.RawPuzzleForTests().AppendCell(i % board::SymbolCount, i % 7 == 0,
                              i % 3 == 0 ? QChar(u'a' + i % 26) : board::NoLetter);
}

void smallBoard(Form1 &w)
{
    w.ResetBoard();
    for (int i = 0; i < 30; ++i)
        w.RawPuzzleForTests().AppendCell((i * 5) % board::SymbolCount, i % 4 == 0);
}

void layOut(Form1 &w, int innerWidth)
{
    w.State().InnerWidth = innerWidth;
    w.ShowBoard();
}

class RepaintTest : public QObject {
    Q_OBJECT
private slots:
    void changedBoardLooksLikeAFreshOne_data();
    void changedBoardLooksLikeAFreshOne();
    void controlPaintedInPartsShowsEachPart_data();
    void controlPaintedInPartsShowsEachPart();
};

// The window, given the board of each step after showing it (its first resize
// lays the board out anew) and before it is first painted.
std::unique_ptr<Form1> shownWindow(ScriptedDialogs &dialogs, const std::vector<BoardStep> &steps)
{
    auto w = std::make_unique<Form1>(QStringLiteral(TITKOS_APP_DIR), dialogs);
    w->Form_Load();
    w->move(0, 0);
    w->show();
    for (const BoardStep &step : steps)
        step(*w);
    return w;
}

QImage onScreen(Form1 &w)
{
    // Let the window paint what the change marked, then take what the screen
    // holds, not a fresh rendering of the widgets.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

void RepaintTest::changedBoardLooksLikeAFreshOne_data()
{
    QTest::addColumn<BoardStep>("before");
    QTest::addColumn<BoardStep>("after");
    const BoardStep wide = [](Form1 &w) { fullBoard(w); layOut(w, 14280); };
    const BoardStep narrow = [](Form1 &w) { fullBoard(w); layOut(w, 11280); };
    QTest::newRow("full board, wide to narrow") << wide << BoardStep([](Form1 &w) { layOut(w, 11280); });
    QTest::newRow("full board, narrow to wide") << narrow << BoardStep([](Form1 &w) { layOut(w, 14280); });
    QTest::newRow("full board, then a small one")
        << wide << BoardStep([](Form1 &w) { smallBoard(w); layOut(w, 14280); });
    QTest::newRow("small board, then a full one")
        << BoardStep([](Form1 &w) { smallBoard(w); layOut(w, 14280); }) << wide;
    QTest::newRow("full board, then emptied") << wide << BoardStep([](Form1 &w) { w.ResetBoard(); });
    QTest::newRow("a letter given to the scattered cells of one symbol")
        << wide << BoardStep([](Form1 &w) {
               testsupport::EditCells(w.RawPuzzleForTests(), [&](int i, board::SolvedCell &cell) {
                   if (w.Puzzle().CellAt(i).Symbol == 5)
                       cell.Letter = u'q';
               });
               layOut(w, 14280);
           });
    QTest::newRow("letters of many cells changed in place")
        << wide << BoardStep([](Form1 &w) {
               testsupport::EditCells(w.RawPuzzleForTests(), [&](int i, board::SolvedCell &cell) {
                   cell.Letter = w.Puzzle().CellAt(i).Symbol % 2 == 0 ? QChar(u'x') : board::NoLetter;
               });
               layOut(w, 14280);
           });
}

void RepaintTest::changedBoardLooksLikeAFreshOne()
{
    QFETCH(BoardStep, before);
    QFETCH(BoardStep, after);

    ScriptedDialogs dialogs;
    auto changed = shownWindow(dialogs, {before});
    QVERIFY(QTest::qWaitForWindowExposed(changed.get()));
    const QImage first = onScreen(*changed);
    after(*changed);
    const QImage shown = onScreen(*changed);

    // The fresh window is painted whole, once, with the final board.
    ScriptedDialogs freshDialogs;
    auto fresh = shownWindow(freshDialogs, {before, after});
    QVERIFY(QTest::qWaitForWindowExposed(fresh.get()));
    const QImage expected = onScreen(*fresh);

    QVERIFY(!shown.isNull());
    QCOMPARE(shown.size(), expected.size());
    // The step changed what is on screen at all, or the comparison proves nothing.
    QVERIFY(first != expected);
    QVERIFY(shown == expected);
}

using ControlOf = std::function<QWidget *(Form1 &)>;

void RepaintTest::controlPaintedInPartsShowsEachPart_data()
{
    QTest::addColumn<ControlOf>("control");
    QTest::newRow("the palette's frame, round its letters")
        << ControlOf([](Form1 &w) -> QWidget * { return w.Frame3; });
    QTest::newRow("the command bar") << ControlOf([](Form1 &w) -> QWidget * { return w.Frame1; });
    QTest::newRow("a palette letter")
        << ControlOf([](Form1 &w) -> QWidget * { return w.Label3.first(); });
    QTest::newRow("a command button")
        << ControlOf([](Form1 &w) -> QWidget * { return w.Command1[ui::Command::Import]; });
    QTest::newRow("the overview") << ControlOf([](Form1 &w) -> QWidget * { return w.Overview; });
    QTest::newRow("the board's scroll bar")
        << ControlOf([](Form1 &w) -> QWidget * { return w.BoardScrollBar; });
}

// Cells moving under a control mark parts of it, and Qt repaints it through the
// region of those parts: every part must show the control's look, and nothing
// outside them may be touched.
void RepaintTest::controlPaintedInPartsShowsEachPart()
{
    QFETCH(ControlOf, control);
    ScriptedDialogs dialogs;
    auto w = shownWindow(dialogs, {[](Form1 &f) { fullBoard(f); layOut(f, 14280); }});
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCoreApplication::processEvents();
    QWidget *c = control(*w);
    QVERIFY(c->isVisible());
    const QSize size = c->size();
    QVERIFY(size.width() >= 8 && size.height() >= 8);

    const QColor untouched(255, 0, 255);
    QImage whole(size, QImage::Format_RGB32);
    whole.fill(untouched);
    c->render(&whole);

    // Three separate parts: the left top corner, a band across the middle and
    // the right bottom corner.
    const int w3 = size.width() / 3, h3 = size.height() / 3;
    QRegion parts(QRect(0, 0, w3, h3));
    parts += QRect(0, h3 + 1, size.width(), qMax(1, h3 / 2));
    parts += QRect(size.width() - w3, size.height() - h3, w3, h3);
    QVERIFY(parts.rectCount() >= 3);
    QImage inParts(size, QImage::Format_RGB32);
    inParts.fill(untouched);
    c->render(&inParts, QPoint(), parts);

    QVERIFY(whole.pixelColor(0, 0) != untouched || whole.pixelColor(w3 / 2, h3 / 2) != untouched);
    int mismatches = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb expected = parts.contains(QPoint(x, y)) ? whole.pixel(x, y) : untouched.rgb();
            mismatches += inParts.pixel(x, y) != expected;
        }
    QCOMPARE(mismatches, 0);
}

QTEST_MAIN(RepaintTest)
#include "tst_repaint.moc"
