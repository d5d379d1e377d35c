// The overview in a tool window of its own: opened from the small overview's
// heading beside the main window, every symbol in its table, the chart of the
// symbols' counts beside the Hungarian letters' expected counts, and clicks that
// act as in the small overview.
#include "TestWindow.h"
#include "board/BoardText.h"
#include "board/Palette.h"
#include "ui/widgets/CellBoxWidget.h"
#include "ui/overview/FrequencyChart.h"
#include "ui/overview/OverviewTable.h"
#include "ui/overview/OverviewToolWindow.h"
#include "ui/overview/SymbolOverviewView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int DataBudgetMs = 30000;

QByteArray demoPage()
{
    QFile page(QStringLiteral(TITKOS_SOURCE_DIR "/app/fordulo1.htm"));
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}

} // namespace

class ToolWindowTest : public QObject, testsupport::TestWindow {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { Close(); }

    void headingOpensItBesideTheMainWindow();
    void tableListsEverySymbolAndFollowsTheBoard();
    void chartSetsTheSymbolsBesideTheHungarianLetters();
    void clicksThereActAsInTheSmallOverview_data();
    void clicksThereActAsInTheSmallOverview();
    void closedAndOpenedAgainItIsWhereItWas();

private:
    ui::OverviewToolWindow *openByHeading();
};

void ToolWindowTest::init()
{
    Open(Wait::Active);
    if (QTest::currentTestFailed())
        return;
    // The language data beside the pictures, where the window reads it.
    const QDir data(QStringLiteral(TITKOS_APP_DIR "/nyelv"));
    QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("nyelv")));
    for (const QString &name : data.entryList(QDir::Files))
        QVERIFY(QFile::copy(data.filePath(name), folder->filePath(QStringLiteral("nyelv/") + name)));
    const QByteArray page = demoPage();
    QVERIFY(!page.isEmpty());
    driver->ImportPage(page, QStringLiteral("fordulo1.htm"));
    QCOMPARE(window->Overview->Shown().Distinct(), 24);
}

ui::OverviewToolWindow *ToolWindowTest::openByHeading()
{
    ui::SymbolOverviewView *view = window->Overview;
    QTest::mouseClick(view, Qt::LeftButton, {}, view->HeadingRect().center());
    return window->OverviewWindow();
}

void ToolWindowTest::headingOpensItBesideTheMainWindow()
{
    QVERIFY(!window->OverviewWindow());
    ui::OverviewToolWindow *tool = openByHeading();
    QVERIFY(tool);
    QVERIFY(tool->isVisible());
    QVERIFY(tool->isWindow());
    QVERIFY(!tool->isModal());
    QCOMPARE(tool->windowType(), Qt::Tool);
    QVERIFY(tool->minimumSize() != tool->maximumSize());
    // The main window keeps working while it is open: a letter typed on the board.
    QVERIFY(qobject_cast<ui::CellBoxWidget *>(QApplication::focusWidget()));
    // Beside the main window, not over it, where the screen has room for both.
    const QRect screen = window->screen()->availableGeometry();
    if (screen.width() >= window->frameGeometry().width() + tool->frameGeometry().width() + 8)
        QVERIFY(!tool->frameGeometry().intersects(window->frameGeometry()));
    QVERIFY(screen.intersects(tool->frameGeometry()));
}

void ToolWindowTest::tableListsEverySymbolAndFollowsTheBoard()
{
    ui::OverviewToolWindow *tool = openByHeading();
    ui::OverviewTable *table = tool->Table();
    QCOMPARE(table->Shown(), window->Overview->Shown());
    for (int k = 0; k < 24; ++k)
        QVERIFY(table->rect().contains(table->RowRect(k)));
    // A letter given on the board shows there at once.
    const int symbol = window->Puzzle().CellAt(0).Symbol;
    window->SelectCell(0);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("q"));
    QCOMPARE(window->Puzzle().LetterOf(symbol), QChar(u'q'));
    QCOMPARE(table->Shown(), window->Overview->Shown());
}

void ToolWindowTest::chartSetsTheSymbolsBesideTheHungarianLetters()
{
    ui::OverviewToolWindow *tool = openByHeading();
    ui::FrequencyChart *chart = tool->Chart();
    // The expected counts come once the language data is read.
    QTRY_VERIFY_WITH_TIMEOUT(!chart->ExpectedLetters().empty(), DataBudgetMs);
    const std::vector<ui::FrequencyChart::Expected> &expected = chart->ExpectedLetters();
    QCOMPARE(int(expected.size()), int(board::Palette().size()));
    const QString leading = QString(expected[0].Letter) + expected[1].Letter;
    QVERIFY2(leading == QStringLiteral("ea") || leading == QStringLiteral("ae"), qPrintable(leading));
    // For a text as long as the board.
    double sum = 0;
    for (const auto &e : expected)
        sum += e.Count;
    QVERIFY(qAbs(sum - window->Puzzle().CellCount()) < 0.01);
    for (size_t k = 1; k < expected.size(); ++k)
        QVERIFY(expected[k - 1].Count >= expected[k].Count);
    // Each symbol's bar stands beside the letter of its rank, the taller for the larger count.
    const board::SymbolOverview &shown = window->Overview->Shown();
    for (int k = 0; k < shown.Distinct(); ++k) {
        const QRect bar = chart->SymbolBar(k);
        const QRect letter = chart->LetterBar(k);
        QVERIFY(chart->rect().contains(bar));
        QVERIFY(chart->rect().contains(letter));
        QCOMPARE(letter.left(), bar.right() + 1);
        QCOMPARE(bar.bottom(), letter.bottom());
        if (k > 0)
            QVERIFY(bar.height() <= chart->SymbolBar(k - 1).height());
        if (double(shown.Entries[size_t(k)].Count) > expected[size_t(k)].Count + 0.5)
            QVERIFY(bar.height() > letter.height());
    }
}

void ToolWindowTest::clicksThereActAsInTheSmallOverview_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("a row of the table") << "row";
    QTest::newRow("a bar of the chart") << "bar";
    QTest::newRow("an alternative in the table") << "alternative";
}

void ToolWindowTest::clicksThereActAsInTheSmallOverview()
{
    QFETCH(QString, where);
    ui::OverviewToolWindow *tool = openByHeading();
    const board::Puzzle &p = window->Puzzle();
    if (where == QStringLiteral("alternative")) {
        QSignalSpy done(window.get(), &ui::Form1::suggestionFinished);
        window->Suggest();
        QVERIFY(done.wait(DataBudgetMs));
        QVERIFY(p.HasSuggestedLetters());
    }
    // The entry clicked: the last tile, or the first offered alternative made free.
    int k = 23;
    if (where == QStringLiteral("alternative")) {
        k = 0;
        while (k < 23 && !board::ShowsAlternative(tool->Table()->Shown().Entries[size_t(k)], 0))
            ++k;
    }
    const board::SymbolEntry entry = tool->Table()->Shown().Entries[size_t(k)];
    const QChar alternative = entry.Hint.Alternatives[0];
    for (int i = 0; i < p.CellCount() && where == QStringLiteral("alternative"); ++i) {
        if (p.CellAt(i).Letter == alternative) {
            window->SelectCell(i);
            QVERIFY(window->Session().TakeLetterOff());
            window->ShowBoard();
            break;
        }
    }
    window->SelectCell(where == QStringLiteral("alternative") ? p.CellCount() - 1 : 0);
    // The user was in the tool window: its click takes the keys back to the board.
    tool->activateWindow();
    if (where == QStringLiteral("bar")) {
        ui::FrequencyChart *chart = tool->Chart();
        QTest::mouseClick(chart, Qt::LeftButton, {}, chart->SymbolBar(k).adjusted(0, -3, 0, 0).bottomLeft());
    } else if (where == QStringLiteral("row")) {
        ui::OverviewTable *table = tool->Table();
        QTest::mouseClick(table, Qt::LeftButton, {}, table->RowRect(k).center());
    } else {
        ui::OverviewTable *table = tool->Table();
        QVERIFY(!table->AlternativeRect(k, 0).isEmpty());
        QTest::mouseClick(table, Qt::LeftButton, {}, table->AlternativeRect(k, 0).center());
        QCOMPARE(p.LetterOf(entry.Symbol), alternative);
        QVERIFY(!p.IsSuggested(entry.Symbol));
    }
    QCOMPARE(window->State().SelectedCell, entry.FirstCell);
    QCOMPARE(window->Overview->DetailSymbol(), entry.Symbol);
    QTRY_VERIFY(window->isActiveWindow());
    auto *box = qobject_cast<ui::CellBoxWidget *>(QApplication::focusWidget());
    QVERIFY(box);
    QCOMPARE(box->Index(), entry.FirstCell);
}

void ToolWindowTest::closedAndOpenedAgainItIsWhereItWas()
{
    ui::OverviewToolWindow *tool = openByHeading();
    tool->resize(600, 380);
    tool->move(tool->pos() + QPoint(-20, 30));
    const QRect where = tool->geometry();
    tool->close();
    QVERIFY(!tool->isVisible());
    QCOMPARE(openByHeading(), tool);
    QVERIFY(tool->isVisible());
    QCOMPARE(tool->geometry(), where);
}

QTEST_MAIN(ToolWindowTest)
#include "tst_toolwindow.moc"
