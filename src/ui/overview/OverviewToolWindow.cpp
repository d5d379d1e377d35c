/*
 * Builds a window that sets a scrollable symbol table beside a frequency chart, under a bold
 * status line. Show() hands one set of data to the heading and both children, whose click signals
 * leave again as this window's own signals, so no click is acted on here. Open() does not touch
 * that data: it makes the window visible and chooses a position on the first call alone.
 */
#include "ui/overview/OverviewToolWindow.h"

#include "ui/overview/FrequencyChart.h"
#include "ui/overview/OverviewTable.h"

#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace ui {

namespace {
constexpr int Gap = 8;   // between the main window's frame and this one's
}

OverviewToolWindow::OverviewToolWindow(QWidget *main)
    : QWidget(main, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), mainWindow(main),
      heading(new QLabel(this)), table(new OverviewTable), chart(new FrequencyChart)
{
    setWindowTitle(QStringLiteral("Áttekintés: a jelek és a magyar betűk"));
    // Opening it leaves the keys with the board.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto *split = new QSplitter(Qt::Horizontal, this);
    auto *scroll = new QScrollArea(split);
    scroll->setFocusPolicy(Qt::NoFocus);
    // The table and the chart are created without a parent; setWidget() here and addWidget() below
    // give each an owner that deletes it.
    scroll->setWidget(table);
    scroll->setWidgetResizable(true);
    scroll->setMinimumWidth(table->sizeHint().width() + 24);
    split->addWidget(scroll);
    split->addWidget(chart);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);
    resize(820, 460);
    connect(table, &OverviewTable::entryClicked, this, &OverviewToolWindow::entryClicked);
    connect(table, &OverviewTable::alternativeClicked, this, &OverviewToolWindow::alternativeClicked);
    connect(chart, &FrequencyChart::entryClicked, this, &OverviewToolWindow::entryClicked);
}

void OverviewToolWindow::Show(const board::SymbolOverview &overview,
                              const std::array<QPixmap, board::SymbolCount> &pictures,
                              int selectedSymbol, const std::optional<std::array<double, 32>> &shares)
{
    // One suggested letter is enough to keep the progress text with its count, even when each
    // symbol has a letter.
    int suggested = 0;
    for (const board::SymbolEntry &entry : overview.Entries)
        suggested += entry.Suggested ? 1 : 0;
    heading->setText(suggested > 0
                         ? QStringLiteral("%1, %2 javasolt").arg(overview.ProgressText()).arg(suggested)
                         : overview.StatusText());
    table->Show(overview, pictures, selectedSymbol);
    chart->Show(overview, pictures, shares);
}

void OverviewToolWindow::Open()
{
    if (!placed) {
        placeBesideMainWindow();
        placed = true;
    }
    show();
    raise();
}

// On a screen 1920 wide, with this window 820 wide and the main one spanning 100 to 1299, the
// right side would start at 1308 and end past the screen, the left side at -728, so x becomes 1920
// - 820 = 1100.
void OverviewToolWindow::placeBesideMainWindow()
{
    const QRect main = mainWindow->frameGeometry();
    const QScreen *screen = mainWindow->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(main.topLeft(), main.size() * 3);
    QSize size = this->size().boundedTo(room.size());
    // Right of the main window where that side has room, else left of it, else
    // at the screen's right edge over the main window's.
    int x = main.right() + 1 + Gap;
    if (x + size.width() > room.right() + 1) {
        const int left = main.left() - Gap - size.width();
        x = left >= room.left() ? left : room.right() + 1 - size.width();
    }
    // The inner qMax keeps the upper bound from falling below the lower one, as qBound requires.
    const int y = qBound(room.top(), main.top(), qMax(room.top(), room.bottom() + 1 - size.height()));
    resize(size);
    move(x, y);
}

} // namespace ui
