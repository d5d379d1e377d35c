#pragma once

#include "board/SymbolOverview.h"
#include "ui/widgets/DrawnLook.h"
#include "ui/overview/SymbolOverviewGeometry.h"

#include <QFrame>
#include <QPixmap>
#include <array>
#include <vector>

class QProgressBar;
class QPushButton;
class QScrollBar;

namespace ui {

// The overview of the board in the window's bottom-right corner: a heading line
// with the progress and the "Tipp" and "Javaslat" buttons, then one tile per
// symbol, most frequent first, each with the symbol's picture, its letter and its
// count (and while the letter is only suggested, a bar for how sure it is); under
// the tiles a line about the selected symbol's suggestion with its two
// alternatives, and at the bottom the words that fit the selected cell's word.
// One custom-painted widget with a scroll bar, so it stays light at start-up; the
// tiles are laid out by EntryRect alone. A click on the heading asks for the
// larger overview in a window of its own.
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
    QPushButton *SuggestButton() const { return suggestButton; }
    QPushButton *HintButton() const { return hintButton; }
    // The symbol the last hint went to: its tile is framed in the suggestion's ink
    // while its letter is still a suggestion.
    void MarkHinted(int symbol);
    int Hinted() const { return hinted; }
    QProgressBar *BusyBar() const { return busyBar; }

    // While busy a bar runs beside the button, which then stops the search.
    void SetBusy(bool busy);
    bool IsBusy() const { return busy; }
    // The words offered for the selected cell's word, most likely first, and a
    // short line shown instead of them when not empty (why a word gave nothing,
    // or that none fits).
    // warns: the note tells of something refused, and is drawn in red.
    void ShowCandidates(const std::vector<QString> &words, const QString &note, bool warns = false);
    bool NoteWarns() const { return noteWarns; }
    const std::vector<QString> &Candidates() const { return candidates; }
    const QString &Note() const { return note; }

    // Where candidate k is drawn; empty when it is not shown (no room left).
    QRect CandidateRect(int k) const;
    // Where alternative a (0 or 1) of entry k is drawn; empty when the entry has
    // no suggestion or no such alternative.
    QRect AlternativeRect(int k, int a) const;
    QRect CandidateArea() const;
    // The tooltip of entry k: a suggested letter's confidence and its alternatives'.
    QString EntryToolTip(int k) const;

    // The symbol whose suggestion the line under the tiles details (the selected
    // cell's), or -1.
    void ShowDetailOf(int symbol);
    int DetailSymbol() const { return detailSymbol; }
    // The line under the tiles: the detailed symbol's letter, how sure it is, and
    // its two alternatives to click.
    QRect DetailRect() const;
    // The face the alternatives are written in.
    QFont AlternativeFont() const;

    static constexpr int TileWidth = SymbolOverviewGeometry::TileWidth;
    static constexpr int TileHeight = SymbolOverviewGeometry::TileHeight;
    static constexpr int TileSpacing = SymbolOverviewGeometry::TileSpacing;
    static constexpr int CandidateLineHeight = SymbolOverviewGeometry::CandidateLineHeight;
    static constexpr int DetailHeight = SymbolOverviewGeometry::DetailHeight;

signals:
    // An entry was clicked: its symbol and the first cell that carries it.
    void entryClicked(int symbol, int firstCell);
    void suggestRequested();
    void hintRequested();
    void cancelRequested();
    void alternativeClicked(int symbol, QChar letter);
    void candidateClicked(const QString &word);
    // The heading was clicked: the overview is wanted in a window of its own.
    void headingClicked();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // The layout at the present size, scroll position and state.
    SymbolOverviewGeometry placement() const;
    void updateScrollRange();
    void ensureScrollBar();
    int scrollOffset() const;
    int scrollBarWidth() const;
    void paintContents(QPainter &painter);
    // The symbol's picture cut down to a tile's size; null for no symbol or picture.
    QPixmap smallPicture(int symbol);
    void layoutHeading();
    // What lies under a point.
    enum class HitKind { Nothing, Entry, Alternative, Candidate, Heading };
    struct Hit {
        HitKind Kind = HitKind::Nothing;
        int Index = -1;
        int Alternative = -1;
        friend bool operator==(const Hit &a, const Hit &b)
        {
            return a.Kind == b.Kind && a.Index == b.Index && a.Alternative == b.Alternative;
        }
    };
    Hit hitAt(const QPoint &point) const;

    board::SymbolOverview shown;
    std::array<QPixmap, board::SymbolCount> pictures;
    std::array<QPixmap, board::SymbolCount> smallPictures;
    QScrollBar *scrollBar = nullptr;
    Hit pressed;
    QPushButton *suggestButton = nullptr;
    QPushButton *hintButton = nullptr;
    int hinted = -1;
    int detailSymbol = -1;
    QProgressBar *busyBar = nullptr;
    bool busy = false;
    std::vector<QString> candidates;
    QString note;
    bool noteWarns = false;
    // The overview lies over the board's lower rows and is repainted whenever
    // cells move beneath it; it is drawn anew only when what it shows changed.
    DrawnLook look;
    quint64 revision = 0;
};

} // namespace ui
