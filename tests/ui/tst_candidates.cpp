// The word candidates of the selected cell's word in the overview: what fits, their
// order after a suggestion, a click on one as one undo step, and the user's own texts.
#include "SuggestionWindow.h"

#include <QtTest>

using ui::Form1;
using namespace testsupport;

class CandidatesTest : public QObject, protected testsupport::SuggestionWindow {
    Q_OBJECT

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    void candidatesFitThePatternAndTheGivenLetters();
    void afterASuggestionTheCandidatesLeadWithTheSuggestedWord_data();
    void afterASuggestionTheCandidatesLeadWithTheSuggestedWord();
    void candidateClickIsOneUndoStep();
    void candidateThatClashesGivesNothing();
    void candidatesIncludeTheUsersSolvedTexts();
    void anInflectedFormOfTheDictionaryIsACandidate();
    void aWordWithAPasswordCellIsNeverACandidate();
    void candidateLineTellsWhenNoWordFits();
};

void CandidatesTest::candidatesFitThePatternAndTheGivenLetters()
{
    driver->ImportPage(testsupport::RoundPage({1, 2, 1, 3, 3, 4, 5}, {5}));
    waitForData();
    window->SelectCell(0);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a"));
    window->SelectCell(1);
    const std::vector<QString> words = window->WordCandidates();
    QVERIFY(!words.empty());
    QVERIFY(std::find(words.begin(), words.end(), QStringLiteral("alatt")) != words.end());
    const solver::WordListLoadResult list =
        solver::LoadWordListFile(QDir(dataFolder).filePath(solver::WordListFileName()));
    QVERIFY(list.List);
    for (size_t k = 0; k < words.size(); ++k) {
        const QString &w = words[k];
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
    const std::vector<QString> second = window->WordCandidates();
    for (const QString &w : second)
        QCOMPARE(w.size(), 2);
}

void CandidatesTest::afterASuggestionTheCandidatesLeadWithTheSuggestedWord_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("fordulo1") << QStringLiteral("fordulo1.htm");
    QTest::newRow("fordulo2") << QStringLiteral("fordulo2.htm");
}

void CandidatesTest::afterASuggestionTheCandidatesLeadWithTheSuggestedWord()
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
    std::vector<int> starts;
    for (int i = 0; i < p.CellCount(); ++i)
        if (i == 0 || p.CellAt(i).GapBefore)
            starts.push_back(i);
    QVERIFY(starts.size() >= 3);
    for (const int start : {starts.front(), starts[starts.size() / 2], starts.back()}) {
        window->SelectCell(start);
        QString suggested;
        for (int i = start; i < p.CellCount() && (i == start || !p.CellAt(i).GapBefore); ++i)
            suggested += p.CellAt(i).Letter;
        const std::vector<QString> words = window->WordCandidates();
        const QStringList shown(words.begin(), words.end());
        QVERIFY2(!words.empty(), qPrintable(suggested));
        // Only the suggested word agrees with every suggested letter of a board the
        // suggestion filled; it leads when the list has it, and the rest are words too.
        QString bare = suggested;
        while (bare.endsWith(u'.') || bare.endsWith(u','))
            bare.chop(1);
        if (list.List->Contains(bare))
            QVERIFY2(words.front() == suggested, qPrintable(suggested + QStringLiteral(": ") + shown.join(u' ')));
        for (const QString &word : words)
            QVERIFY2(word.size() < 2 || checker->IsWord(word), qPrintable(suggested + QStringLiteral(": ") + word));
    }
}

void CandidatesTest::candidateClickIsOneUndoStep()
{
    driver->ImportPage(testsupport::RoundPage({1, 2, 1, 3, 3, 4, 5}, {5}));
    waitForData();
    window->SelectCell(0);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a"));
    window->SelectCell(1);
    const QString before = board::BoardText(window->Puzzle());
    const int steps = window->Session().StepCount();
    const std::vector<QString> words = window->Overview->Candidates();
    const auto found = std::find(words.begin(), words.end(), QStringLiteral("alatt"));
    QVERIFY(found != words.end());
    const QRect place = window->Overview->CandidateRect(int(found - words.begin()));
    QVERIFY(!place.isEmpty());
    QTest::mouseClick(window->Overview, Qt::LeftButton, {}, place.center());
    QCOMPARE(board::BoardText(window->Puzzle()), QStringLiteral("alatt --"));
    QCOMPARE(window->Session().StepCount(), steps + 1);
    QVERIFY(window->Puzzle().IsLetterInUse(u'l'));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(board::BoardText(window->Puzzle()), before);
    QVERIFY(!window->Puzzle().IsLetterInUse(u'l'));
}

void CandidatesTest::candidateThatClashesGivesNothing()
{
    driver->ImportPage(testsupport::RoundPage({1, 2, 1, 3, 3, 4, 5}, {5}));
    waitForData();
    // Symbol 4 outside the word holds "t" as a suggestion, which "alatt" needs.
    std::array<board::SymbolHint, board::SymbolCount> hints{};
    hints[4].Letter = u't';
    QVERIFY(window->Session().ApplySuggestion(hints));
    window->ShowBoard();
    window->SelectCell(0);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a"));
    window->SelectCell(1);
    const QString before = board::BoardText(window->Puzzle());
    const int steps = window->Session().StepCount();
    window->GiveCandidate(QStringLiteral("alatt"));
    QCOMPARE(board::BoardText(window->Puzzle()), before);
    QCOMPARE(window->Session().StepCount(), steps);
    QVERIFY2(window->SuggestionNote().contains(QStringLiteral("„t”")),
             qPrintable(window->SuggestionNote()));
    QVERIFY(dialogs->shown.isEmpty());
    // A word whose letters are free is given, and says nothing more.
    window->GiveCandidate(QStringLiteral("akarr"));
    QCOMPARE(board::BoardText(window->Puzzle()), QStringLiteral("akarr t-"));
    QVERIFY(window->SuggestionNote().isEmpty());
}

void CandidatesTest::candidatesIncludeTheUsersSolvedTexts()
{
    // A made-up word no generated list holds, in the store as the program writes it.
    driver->Write(files::SolutionStoreName, testsupport::Win1250(QStringLiteral("zuzuk _ vége\r\n")));
    driver->ImportPage(testsupport::RoundPage({1, 2, 1, 2, 3}));
    waitForData();
    window->SelectCell(0);
    const std::vector<QString> words = window->WordCandidates();
    QVERIFY(!words.empty());
    QCOMPARE(words.front(), QStringLiteral("zuzuk"));
}

void CandidatesTest::anInflectedFormOfTheDictionaryIsACandidate()
{
    // "?incset": the accusative of "kincs", which no list of running text alone held.
    driver->ImportPage(testsupport::RoundPage({1, 2, 3, 4, 5, 6, 7, 8, 9}, {7}));
    waitForData();
    const QString given = QStringLiteral("incset");
    for (int i = 0; i < int(given.size()); ++i) {
        window->SelectCell(i + 1);
        QTest::keyClicks(QApplication::focusWidget(), QString(given[i]));
    }
    window->SelectCell(0);
    QCOMPARE(board::BoardText(window->Puzzle()).left(7), QStringLiteral("-incset"));
    const std::vector<QString> words = window->WordCandidates();
    QVERIFY2(std::find(words.begin(), words.end(), QStringLiteral("kincset")) != words.end(),
             qPrintable(QStringList(words.begin(), words.end()).join(u' ')));
    QCOMPARE(window->Overview->Candidates(), words);
}

void CandidatesTest::aWordWithAPasswordCellIsNeverACandidate()
{
    // Two made-up words solved here and added to the store, an "x" of the second marked as
    // the password: the store holds "zuzuk qo_iw", and the second word is offered neither
    // now, from the words the window keeps, nor from the store read afresh.
    driver->ImportPage(testsupport::RoundPage({1, 2, 1, 2, 3, 4, 5, 6, 7, 8}, {5}));
    waitForData();
    driver->Solve(QStringLiteral("zuzukqoxiw"), {7});
    window->Command1_Click(ui::Command::AddToStore);
    QVERIFY(driver->TakeBoxes().isEmpty());
    QCOMPARE(driver->Read(files::SolutionStoreName), QByteArray("zuzuk qo_iw\r\n"));
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            window.reset();
            openWindow();
        }
        driver->ImportPage(testsupport::RoundPage({1, 2, 1, 2, 3}));
        waitForData();
        window->SelectCell(0);
        const std::vector<QString> solved = window->WordCandidates();
        QVERIFY(!solved.empty());
        QCOMPARE(solved.front(), QStringLiteral("zuzuk"));
        driver->ImportPage(testsupport::RoundPage({1, 2, 3, 4, 5}));
        waitForData();
        window->SelectCell(0);
        const std::vector<QString> open = window->WordCandidates();
        QVERIFY(!open.empty());
        QVERIFY2(std::find(open.begin(), open.end(), QStringLiteral("qoxiw")) == open.end(),
                 qPrintable(QStringList(open.begin(), open.end()).join(u' ')));
    }
}

void CandidatesTest::candidateLineTellsWhenNoWordFits()
{
    // Six cells of one symbol: no word repeats one letter six times. Then a word of two.
    driver->ImportPage(testsupport::RoundPage({6, 6, 6, 6, 6, 6, 1, 2}, {6}));
    waitForData();
    window->SelectCell(0);
    QVERIFY(window->WordCandidates().empty());
    QCOMPARE(window->Overview->Note(), QStringLiteral("Nincs illő szó."));
    window->SelectCell(7);
    QVERIFY(!window->Overview->Candidates().empty());
    QCOMPARE(window->Overview->Note(), QString());
    // A word whose letters are all the user's is offered nothing, and told nothing.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("e"));
    window->SelectCell(6);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("s"));
    window->SelectCell(7);
    QCOMPARE(board::BoardText(window->Puzzle()), QStringLiteral("------ se"));
    QVERIFY(window->Overview->Candidates().empty());
    QCOMPARE(window->Overview->Note(), QString());
}

QTEST_MAIN(CandidatesTest)
#include "tst_candidates.moc"
