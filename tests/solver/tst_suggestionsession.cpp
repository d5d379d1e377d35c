// What the key suggestion remembers between searches: the open-symbol check, the
// warm start of a search of the same cells, the hint from the last answer while the
// board is as it was, and an answer that comes for a board changed since.
#include "solver/SuggestionSession.h"

#include <QtTest>

using solver::SuggestionSession;

namespace {

// Cells of symbols 0 1 0 2, with a word gap before the third; letters given as fixed.
board::Puzzle boardOf(QChar first, bool gap = true)
{
    board::Puzzle p;
    p.AppendCell(0, false, first);
    p.AppendCell(1, false);
    p.AppendCell(0, gap, first);
    p.AppendCell(2, false);
    int left = board::LeftMargin;
    p.LayoutCells(left, 0, board::DesignInnerWidth);
    return p;
}

solver::Suggestion answer()
{
    solver::Suggestion s;
    s.Ok = true;
    s.Symbols[0].Letter = u'a';
    s.Symbols[0].Fixed = true;
    s.Symbols[1].Letter = u'k';
    s.Symbols[1].Confidence = 0.8;
    s.Symbols[2].Letter = u't';
    s.Symbols[2].Confidence = 0.3;
    return s;
}

} // namespace

class TestSuggestionSession : public QObject {
    Q_OBJECT

private slots:
    void openSymbols_data();
    void openSymbols();
    void hintsLeaveTheUsersLettersOut();
    void warmStartAndHintFollowTheBoard();
};

void TestSuggestionSession::openSymbols_data()
{
    QTest::addColumn<QString>("letters");   // for symbols 0, 1 and 2; '-' none
    QTest::addColumn<bool>("open");
    QTest::newRow("nothing given") << "---" << true;
    QTest::newRow("one symbol left") << "ab-" << true;
    QTest::newRow("every symbol has the user's letter") << "abc" << false;
}

void TestSuggestionSession::openSymbols()
{
    QFETCH(QString, letters);
    QFETCH(bool, open);
    board::Puzzle p;
    for (int s : {0, 1, 0, 2})
        p.AppendCell(s, false, letters[s]);
    QCOMPARE(SuggestionSession::HasOpenSymbol(SuggestionSession::ProblemOf(p)), open);
}

void TestSuggestionSession::hintsLeaveTheUsersLettersOut()
{
    const auto hints = SuggestionSession::HintsOf(answer());
    QCOMPARE(hints[0].Letter, board::NoLetter);
    QCOMPARE(hints[1].Letter, QChar(u'k'));
    QCOMPARE(hints[2].Confidence, 0.3f);
}

void TestSuggestionSession::warmStartAndHintFollowTheBoard()
{
    SuggestionSession session;
    const solver::Problem first = SuggestionSession::ProblemOf(boardOf(u'a'));
    // Nothing answered yet: no warm start, no hint to take.
    QVERIFY(!session.Begin(first, true));
    QVERIFY(session.HintOnly());
    QVERIFY(!session.HintsStillFitting(first));
    QVERIFY(session.StillFits(first));
    // A letter given while the search ran: its answer no longer fits.
    QVERIFY(!session.StillFits(SuggestionSession::ProblemOf(boardOf(u'e'))));
    session.Accept(answer());
    const auto hints = session.HintsStillFitting(first);
    QVERIFY(hints);
    QCOMPARE((*hints)[1].Letter, QChar(u'k'));
    // Another user's letter: no hint from the old answer, but the same cells and gaps
    // still start from it.
    const solver::Problem lettered = SuggestionSession::ProblemOf(boardOf(u'e'));
    QVERIFY(!session.HintsStillFitting(lettered));
    const solver::Suggestion *warm = session.Begin(lettered, false);
    QVERIFY(warm);
    QCOMPARE(warm->Symbols[1].Letter, QChar(u'k'));
    QVERIFY(!session.HintOnly());
    // Another gap: nothing of the old answer helps.
    QVERIFY(!session.Begin(SuggestionSession::ProblemOf(boardOf(u'a', false)), false));
}

QTEST_GUILESS_MAIN(TestSuggestionSession)
#include "tst_suggestionsession.moc"
