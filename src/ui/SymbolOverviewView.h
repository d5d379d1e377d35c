#pragma once

#include "board/SymbolOverview.h"
#include "ui/DrawnLook.h"

#include <QFrame>
#include <QPixmap>
#include <array>

class QScrollBar;

namespace ui {

// The overview of the board in the window's bottom-right corner: a heading line
// with the progress, then one tile per symbol, most frequent first, each with
// the symbol's picture, its letter and its count. One custom-painted widget with
// a scroll bar, so it stays light at start-up; the tiles are laid out by
// EntryRect alone, so a tile can later carry more about its symbol, and the
// heading keeps its right end free for a command beside the progress.
class SymbolOverviewView : public QFrame {
    Q_OBJECT
public:
    explicit SymbolOverviewView(QWidget *parent = nullptr);

    // Shows the overview with the symbols' pictures, indexed by symbol.
    void Show(const board::SymbolOverview &overview,
              const std::array<QPixmap, board::SymbolCount> &pictures);
    const board::SymbolOverview &Shown() const { return shown; }

    // Where entry k of the shown overview is drawn, in the widget's coordinates
    // at the present scroll position; empty for no such entry.
    QRect EntryRect(int k) const;
    // The entry drawn at the point, or -1.
    int EntryAt(const QPoint &point) const;
    // The line above the tiles.
    QRect HeadingRect() const;
    // Null until the first board is shown.
    QScrollBar *ScrollBar() const { return scrollBar; }

    // Tile size in pixels.
    static constexpr int TileWidth = 48;
    static constexpr int TileHeight = 18;
    static constexpr int TileSpacing = 1;

signals:
    // An entry was clicked: its symbol and the first cell that carries it.
    void entryClicked(int symbol, int firstCell);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QRect listArea() const;
    int columns() const;
    void updateScrollRange();
    void ensureScrollBar();
    int scrollOffset() const;
    int scrollBarWidth() const;
    void paintEntry(QPainter &painter, const board::SymbolEntry &entry, const QRect &tile);
    void paintContents(QPainter &painter);
    const QPixmap &smallPicture(int symbol);

    board::SymbolOverview shown;
    std::array<QPixmap, board::SymbolCount> pictures;
    std::array<QPixmap, board::SymbolCount> smallPictures;
    QScrollBar *scrollBar = nullptr;
    int pressedEntry = -1;
    // The overview lies over the board's lower rows and is repainted whenever
    // cells move beneath it; it is drawn anew only when what it shows changed.
    DrawnLook look;
    quint64 revision = 0;
};

} // namespace ui
