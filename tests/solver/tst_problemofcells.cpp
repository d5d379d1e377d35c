// What the solver is asked for a board or a file's cells: each symbol's fixed letter,
// the gaps, and a symbol a saved puzzle gave two letters.
#include "board/Puzzle.h"
#include "solver/ProblemOfCells.h"

#include <QtTest>

namespace {

// Cells as text, one per blank-separated item: an optional "_" for a gap before the
// cell, the symbol's number, then an optional letter ("0e _1 2k 0").
std::vector<board::Cell> cellsOf(const QString &text)
{
    std::vector<board::Cell> cells;
    for (QString item : text.split(u' ', Qt::SkipEmptyParts)) {
        board::Cell cell;
        if (item.startsWith(u'_')) {
            cell.GapBefore = true;
            item.remove(0, 1);
        }
        int digits = 0;
        while (digits < item.size() && (item[digits].isDigit() || item[digits] == u'-'))
            ++digits;
        cell.Symbol = item.left(digits).toInt();
        if (digits < item.size())
            cell.Letter = item[digits];
        cells.push_back(cell);
    }
    return cells;
}

// The fixed letters as "symbol=letter" in symbol order, "-" for none.
QString fixedOf(const solver::Problem &problem)
{
    QStringList fixed;
    for (int s = 0; s < board::SymbolCount; ++s)
        if (problem.Fixed[size_t(s)] != board::NoLetter)
            fixed << QStringLiteral("%1=%2").arg(s).arg(problem.Fixed[size_t(s)]);
    return fixed.isEmpty() ? QStringLiteral("-") : fixed.join(u' ');
}

} // namespace

class TestProblemOfCells : public QObject {
    Q_OBJECT

private slots:
    void cellsGiveTheProblem_data()
    {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("fixed");

        QTest::newRow("no letters") << "0 1 _2 0" << "-";
        QTest::newRow("a letter fixes every cell of its symbol") << "0e 1 _0 2k" << "0=e 2=k";
        QTest::newRow("the last of two letters counts") << "0e 1 0a" << "0=a";
        QTest::newRow("a cell without a symbol fixes nothing") << "-1x 3b" << "3=b";
        QTest::newRow("highest symbol") << "31z 0" << "31=z";
    }
    void cellsGiveTheProblem()
    {
        QFETCH(QString, cells);
        QFETCH(QString, fixed);
        const std::vector<board::Cell> given = cellsOf(cells);
        const solver::Problem problem = solver::ProblemOf(given);
        QCOMPARE(fixedOf(problem), fixed);
        QCOMPARE(problem.Symbols.size(), given.size());
        for (size_t i = 0; i < given.size(); ++i) {
            QCOMPARE(problem.Symbols[i], given[i].Symbol);
            QCOMPARE(bool(problem.GapBefore[i]), given[i].GapBefore);
        }
    }

    void firstClashIsNamed_data()
    {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("clash");   // "symbol first second", or "-"

        QTest::newRow("one letter per symbol") << "0e 1a 0e 2" << "-";
        QTest::newRow("a cell without its letter is no clash") << "0e 0 0e" << "-";
        QTest::newRow("two letters") << "0e 1a 0i" << "0 e i";
        QTest::newRow("the first clash in cell order") << "5b 3c 3d 5f" << "3 c d";
        QTest::newRow("a cell without a symbol is no clash") << "-1a -1b" << "-";
    }
    void firstClashIsNamed()
    {
        QFETCH(QString, cells);
        QFETCH(QString, clash);
        const std::optional<solver::LetterClash> found = solver::FirstLetterClash(cellsOf(cells));
        const QString text = found ? QStringLiteral("%1 %2 %3").arg(found->Symbol).arg(found->First).arg(found->Second)
                                   : QStringLiteral("-");
        QCOMPARE(text, clash);
    }

    // The window asks with the board's cells: a suggested letter is not the user's,
    // so the search may change it.
    void suggestedLettersAreNotFixed()
    {
        board::Puzzle puzzle;
        for (int s : {0, 1, 2, 1})
            puzzle.AppendCell(s, false);
        int left = board::LeftMargin;
        puzzle.LayoutCells(left, 0, board::DesignInnerWidth);
        QVERIFY(puzzle.GiveLetter(0, u'e').Done());
        std::array<board::SymbolHint, board::SymbolCount> hints{};
        hints[1].Letter = u'k';
        hints[2].Letter = u't';
        QCOMPARE(puzzle.GiveSuggestedLetters(hints), 2);
        QVERIFY(puzzle.ConfirmSuggestedLetter(2));

        const std::vector<board::Cell> cells = puzzle.UsersCells();
        QCOMPARE(int(cells.size()), puzzle.CellCount());
        QCOMPARE(puzzle.CellAt(1).Letter, QChar(u'k'));
        QCOMPARE(fixedOf(solver::ProblemOf(cells)), QStringLiteral("0=e 2=t"));
    }
};

QTEST_GUILESS_MAIN(TestProblemOfCells)
#include "tst_problemofcells.moc"
