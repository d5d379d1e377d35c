#pragma once

#include "board/SymbolOverview.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <optional>

namespace ui {

// A bar chart of the board's symbols by count, most frequent first, each beside
// the Hungarian letter of the same rank and the count that letter is expected
// to have in a text of the board's length: the first symbol's bar stands beside
// "e", so the user sees which symbol is likely "e", "a" or "t". Without the
// language data only the symbols' bars are drawn.
class FrequencyChart : public QWidget {
    Q_OBJECT
public:
    explicit FrequencyChart(QWidget *parent = nullptr);

    // shares: each palette letter's share of Hungarian text (palette order).
    void Show(const board::SymbolOverview &overview,
              const std::array<QPixmap, board::SymbolCount> &pictures,
              const std::optional<std::array<double, 32>> &shares);

    // The letters of Hungarian by share, most frequent first, with the count each
    // is expected to have on the shown board; empty without shares.
    struct Expected {
        QChar Letter;
        double Count = 0;
    };
    const std::vector<Expected> &ExpectedLetters() const { return expected; }
    // The bar of the symbol of rank k (entry k of the overview), and of the letter
    // of the same rank.
    QRect SymbolBar(int k) const;
    QRect LetterBar(int k) const;

    QSize sizeHint() const override { return QSize(460, 260); }
    QSize minimumSizeHint() const override { return QSize(240, 160); }

signals:
    void entryClicked(int symbol, int firstCell);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRect plotArea() const;
    double scaleTop() const;
    int groupWidth() const;

    board::SymbolOverview shown;
    std::array<QPixmap, board::SymbolCount> pictures;
    std::vector<Expected> expected;
};

} // namespace ui
