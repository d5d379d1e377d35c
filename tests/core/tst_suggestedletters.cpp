// Letters the key suggestion gives: which symbols are still marked as suggested
// after confirming, palette letters, undo and redo, a reset and a new suggestion.
#include "SessionSteps.h"
#include "board/History.h"
#include "board/Palette.h"
#include "board/Puzzle.h"
#include "board/SymbolOverview.h"

#include <QtTest>

using testsupport::DescribeBoard;
using testsupport::SetUpBoard;

namespace {

// Symbol 0 in cells 0 and 2, symbol 1 in cells 1 and 4, symbols 2 and 3 once.
const std::vector<int> SixCells{0, 1, 0, 2, 1, 3};

board::SymbolHint hint(QChar letter, float confidence = 0.95f)
{
    board::SymbolHint h;
    h.Letter = letter;
    h.Confidence = confidence;
    h.Alternatives = {u'o', u'i'};
    h.AlternativeConfidence = {0.03f, 0.01f};
    return h;
}

// The hints of a suggestion written as one letter per symbol 0.. ("eakt").
std::array<board::SymbolHint, board::SymbolCount> hints(const QString &letters)
{
    std::array<board::SymbolHint, board::SymbolCount> all{};
    for (int s = 0; s < letters.size(); ++s)
        if (letters[s] != u'-')
            all[size_t(s)] = hint(letters[s]);
    return all;
}


// The suggested symbols in order, "-" for none.
QString suggestedSymbols(const board::Puzzle &p)
{
    QString text;
    for (int s = 0; s < board::SymbolCount; ++s)
        if (p.IsSuggested(s))
            text += QString::number(s);
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// Every box of a suggested symbol carries the mark, and no other box does.
QString boxesDisagreeingWithMarks(const board::Puzzle &p)
{
    for (int i = 0; i < p.CellCount(); ++i)
        if (p.Box(i).Suggested != p.IsSuggested(p.CellAt(i).Symbol))
            return QStringLiteral("box %1").arg(i);
    return QString();
}

// Runs a script of steps on the board, each change one undo step:
//   S<letters>  a suggestion with one letter per symbol ("Seakt", "-" for none)
//   r<cell>     a right press on the cell
//   =<letter>   a palette click on the letter
//   c<symbol>   the symbol's suggested letter confirmed
//   C           every suggested letter confirmed
//   u / y       undo / redo
//   R           the board reset and set up again, as an import does
void run(board::Puzzle &p, board::History &history, const QString &script)
{
    int selected = 0;   // the cell of the last right press
    for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
        const QChar kind = step[0];
        const QString arg = step.mid(1);
        bool changed = false;
        switch (kind.unicode()) {
        case 'S':
            p.GiveSuggestedLetters(hints(arg));
            changed = true;
            break;
        case 'r':
            selected = arg.toInt();
            break;
        case '=':
            changed = p.GiveLetter(p.CellAt(selected).Symbol, arg[0]).Done();
            break;
        case 'c': changed = p.ConfirmSuggestedLetter(arg.toInt()); break;
        case 'C': changed = p.ConfirmAllSuggestedLetters(); break;
        case 'u': history.Undo(p); break;
        case 'y': history.Redo(p); break;
        case 'R':
            SetUpBoard(p, SixCells);
            history.Start(p);
            break;
        default: QFAIL(qPrintable(QStringLiteral("unknown step %1").arg(step)));
        }
        if (changed)
            history.Record(p);
    }
}

} // namespace

class SuggestedLettersTest : public QObject {
    Q_OBJECT

private slots:
    void marksFollowTheSteps_data();
    void marksFollowTheSteps();
    void hintIsKeptWhileSuggested();
    void undoingTheSuggestionGivesTheBoardBefore();
    void passwordCellsShowTheSuggestedLetter();
    void overviewCarriesTheSuggestions();
};

void SuggestedLettersTest::marksFollowTheSteps_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("suggested");

    QTest::newRow("a suggestion marks every symbol it fills") << "Seakt" << "eaekat" << "0123";
    QTest::newRow("the user's letters stay and are not marked") << "r0 =o Seakt" << "oaokat"
                                                                << "123";
    QTest::newRow("a letter another symbol holds is not given") << "r3 =e Seakt" << "-a-eat"
                                                                << "13";
    QTest::newRow("a hint without a letter gives nothing") << "Se-kt" << "e-ek-t" << "023";
    QTest::newRow("a letter outside the palette is not given") << "S\u00edakt" << "-a-kat"
                                                               << "123";
    QTest::newRow("two symbols with one letter: the first keeps it") << "Seeet" << "e-e--t"
                                                                     << "03";
    QTest::newRow("one symbol confirmed") << "Seakt c1" << "eaekat" << "023";
    QTest::newRow("confirming a symbol twice changes nothing more") << "Seakt c1 c1" << "eaekat"
                                                                    << "023";
    QTest::newRow("all confirmed") << "Seakt C" << "eaekat" << "-";
    QTest::newRow("a palette letter confirms its symbol") << "Seakt r1 =o" << "eoekot" << "023";
    QTest::newRow("the suggested letter clicked again is confirmed and stays") << "Seakt r4 =a"
                                                                              << "eaekat" << "023";
    QTest::newRow("a confirmed letter clicked again is taken off") << "Seakt r4 =a r1 =a"
                                                                   << "e-ek-t" << "023";
    QTest::newRow("a refused palette letter leaves the mark") << "Seakt r1 =e" << "eaekat"
                                                              << "0123";
    QTest::newRow("undo of a confirmation brings the mark back") << "Seakt C u" << "eaekat"
                                                                 << "0123";
    QTest::newRow("redo confirms again") << "Seakt C u y" << "eaekat" << "-";
    QTest::newRow("undo of the suggestion takes it back whole") << "r3 =k Seakt u" << "---k--"
                                                                << "-";
    QTest::newRow("redo gives it back whole") << "r3 =k Seakt u y" << "eaekat" << "013";
    QTest::newRow("undo of a palette letter over a suggestion") << "Seakt r1 =o u" << "eaekat"
                                                                << "0123";
    QTest::newRow("a reset forgets every mark") << "Seakt R" << "------" << "-";
    QTest::newRow("a new suggestion replaces the unconfirmed letters") << "Seakt c0 Sxobm"
                                                                       << "eoebom" << "123";
    QTest::newRow("a new suggestion may use a letter the old one held") << "Seakt Sekat"
                                                                        << "ekeakt" << "0123";
    QTest::newRow("a new suggestion after all are confirmed fills nothing") << "Seakt C Sxobm"
                                                                            << "eaekat" << "-";
}

void SuggestedLettersTest::marksFollowTheSteps()
{
    QFETCH(QString, script);
    QFETCH(QString, cells);
    QFETCH(QString, suggested);
    board::Puzzle p;
    board::History history;
    SetUpBoard(p, SixCells);
    history.Start(p);
    run(p, history, script);
    QCOMPARE(DescribeBoard(p), cells);
    QCOMPARE(suggestedSymbols(p), suggested);
    QCOMPARE(boxesDisagreeingWithMarks(p), QString());
    // The palette marks what the cells show, suggested or not.
    for (int k = 0; k < board::PaletteSize; ++k) {
        const QChar letter = board::Palette()[size_t(k)].Letter;
        QCOMPARE(p.LetterInUse(k), cells.contains(letter));
    }
}

void SuggestedLettersTest::hintIsKeptWhileSuggested()
{
    board::Puzzle p;
    SetUpBoard(p, SixCells);
    auto given = hints(QStringLiteral("eakt"));
    given[1].Confidence = 0.4f;
    given[1].Alternatives = {u'o', u'u'};
    p.GiveSuggestedLetters(given);
    QCOMPARE(p.HintOf(1), given[1]);
    QCOMPARE(p.HintOf(1).Alternatives[1], QChar(u'u'));
    p.ConfirmSuggestedLetter(1);
    // A confirmed letter is the user's: no hint is left to show.
    QCOMPARE(p.HintOf(1), board::SymbolHint{});
    QCOMPARE(p.HintOf(0), given[0]);
    // A symbol not on the board has none either.
    QCOMPARE(p.HintOf(7), board::SymbolHint{});
}

void SuggestedLettersTest::undoingTheSuggestionGivesTheBoardBefore()
{
    board::Puzzle p;
    board::History history;
    SetUpBoard(p, SixCells);
    run(p, history, QStringLiteral("R r2 =e"));
    const board::Puzzle before = p;
    run(p, history, QStringLiteral("Sxakt"));
    QVERIFY(p.HasSuggestedLetters());
    run(p, history, QStringLiteral("u"));
    QCOMPARE(testsupport::BoardDifference(p, before), QString());
    QVERIFY(!p.HasSuggestedLetters());
}

void SuggestedLettersTest::passwordCellsShowTheSuggestedLetter()
{
    board::Puzzle p;
    SetUpBoard(p, SixCells);
    p.TogglePassword(3);
    QCOMPARE(p.PasswordCaption(), QStringLiteral("?"));
    p.GiveSuggestedLetters(hints(QStringLiteral("eakt")));
    QCOMPARE(p.Box(3).Printed, QStringLiteral("k"));
    QCOMPARE(p.Box(3).Colour, board::Ink::Red);
    QCOMPARE(p.PasswordCaption(), board::PaletteNumberText(u'k'));
}

void SuggestedLettersTest::overviewCarriesTheSuggestions()
{
    board::Puzzle p;
    SetUpBoard(p, SixCells);
    p.GiveLetter(p.CellAt(3).Symbol, u'k');
    auto given = hints(QStringLiteral("eakt"));
    given[0].Confidence = 0.5f;
    p.GiveSuggestedLetters(given);
    const board::SymbolOverview overview = board::OverviewOf(p);
    QVERIFY(overview.HasSuggestions());
    QCOMPARE(overview.Lettered, 4);
    for (const board::SymbolEntry &e : overview.Entries) {
        // Symbol 2 holds the user's "k": not suggested, no hint.
        QCOMPARE(e.Suggested, e.Symbol != 2);
        QCOMPARE(e.Hint, e.Symbol == 2 ? board::SymbolHint{} : given[size_t(e.Symbol)]);
    }
    p.ConfirmAllSuggestedLetters();
    QVERIFY(!board::OverviewOf(p).HasSuggestions());
    // Confirming changes what the overview shows, so the window draws it again.
    QVERIFY(board::OverviewOf(p) != overview);
}

QTEST_APPLESS_MAIN(SuggestedLettersTest)
#include "tst_suggestedletters.moc"
