#pragma once

#include "board/SymbolOverview.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <optional>

class QLabel;

namespace ui {

class FrequencyChart;
class OverviewTable;

// The overview at a size that can be read at leisure: a resizable tool window
// beside the main window, with the symbols' table and the chart of their counts
// against the Hungarian letters'. It is made once and hidden when closed, so it
// comes back where the user left it for as long as the program runs.
class OverviewToolWindow : public QWidget {
    Q_OBJECT
public:
    explicit OverviewToolWindow(QWidget *mainWindow);

    void Show(const board::SymbolOverview &overview,
              const std::array<QPixmap, board::SymbolCount> &pictures, int selectedSymbol,
              const std::optional<std::array<double, 32>> &shares);
    // Shows the window; the first time beside the main window, on the side where
    // the screen has room, afterwards where it was.
    void Open();

    OverviewTable *Table() const { return table; }
    FrequencyChart *Chart() const { return chart; }

signals:
    void entryClicked(int symbol, int firstCell);
    void alternativeClicked(int symbol, QChar letter);

private:
    void placeBesideMainWindow();

    QWidget *mainWindow;
    QLabel *heading;
    OverviewTable *table;
    FrequencyChart *chart;
    bool placed = false;
};

} // namespace ui
