#pragma once

#include "board/SymbolOverview.h"

#include <QPixmap>
#include <QWidget>
#include <array>

namespace ui {

// The tool window's list of the symbols, one roomy row each, most frequent
// first: the picture, the letter, the count, and for a suggested letter how sure
// it is and its two alternatives with theirs. Clicking a row or an alternative
// acts as in the window's small overview.
class OverviewTable : public QWidget {
    Q_OBJECT
public:
    explicit OverviewTable(QWidget *parent = nullptr);

    void Show(const board::SymbolOverview &overview,
              const std::array<QPixmap, board::SymbolCount> &pictures, int selectedSymbol);
    const board::SymbolOverview &Shown() const { return shown; }

    QRect RowRect(int k) const;
    QRect AlternativeRect(int k, int a) const;
    QSize sizeHint() const override;

    static constexpr int RowHeight = 32;

signals:
    void entryClicked(int symbol, int firstCell);
    void alternativeClicked(int symbol, QChar letter);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    board::SymbolOverview shown;
    std::array<QPixmap, board::SymbolCount> pictures;
    int selected = -1;
};

} // namespace ui
