#pragma once

#include "board/Cell.h"
#include "board/Palette.h"

#include <QString>
#include <array>
#include <bitset>
#include <vector>

namespace board {

// Ink of the text printed into a cell box.
enum class Ink { Black, Red };

// What the picture box of one cell shows, in twips. The window mirrors this onto
// its widgets; nothing here draws.
struct CellBox {
    int Left = 199;          // design position of every box
    int Top = 199;
    int Width = 375;         // a box takes the size of the image it is given
    int Height = 540;        // and keeps it when the image is removed
    bool Visible = false;
    int Image = -1;          // symbol whose picture the box shows, or -1 for none
    QString Printed;         // text printed at the box's top left corner
    Ink Colour = Ink::Black;
    // The letter is the key suggestion's and the user has not confirmed it yet; a
    // password cell keeps its red ink all the same.
    bool Suggested = false;

    friend bool operator==(const CellBox &a, const CellBox &b)
    {
        return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width
            && a.Height == b.Height && a.Visible == b.Visible && a.Image == b.Image
            && a.Printed == b.Printed && a.Colour == b.Colour && a.Suggested == b.Suggested;
    }
};

// A letter that the key suggestion proposes for one symbol, with how sure it is
// (0..1) and the next two letters it would have chosen. The solver works it out in
// doubles; the board keeps it in floats (SymbolHint), where confidences that agree to
// seven digits are one confidence: a tie, which the hint breaks by the symbols' cells.
template <class Real>
struct BasicSymbolHint {
    QChar Letter = NoLetter;
    Real Confidence = 0;
    std::array<QChar, 2> Alternatives{NoLetter, NoLetter};
    std::array<Real, 2> AlternativeConfidence{0, 0};

    BasicSymbolHint() = default;
    // The same hint at another precision.
    template <class Other>
    explicit BasicSymbolHint(const BasicSymbolHint<Other> &other)
        : Letter(other.Letter), Confidence(Real(other.Confidence)), Alternatives(other.Alternatives),
          AlternativeConfidence{Real(other.AlternativeConfidence[0]),
                                Real(other.AlternativeConfidence[1])}
    {
    }

    friend bool operator==(const BasicSymbolHint &a, const BasicSymbolHint &b)
    {
        return a.Letter == b.Letter && a.Confidence == b.Confidence
            && a.Alternatives == b.Alternatives
            && a.AlternativeConfidence == b.AlternativeConfidence;
    }
};
using SymbolHint = BasicSymbolHint<float>;

// Layout geometry, in twips.
constexpr int DesignInnerWidth = 14280;   // the window's inner width when it is created
constexpr int LeftMargin = 100;
constexpr int RightMargin = 100;
constexpr int WordGap = 100;
constexpr int CellHeight = 540;   // the height the window gives a cell box
constexpr int RowSpacing = 100;
constexpr int RowTop(int row) { return (row - 1) * CellHeight + row * RowSpacing; }

// What giving a symbol a letter did.
enum class LetterOutcome {
    Ignored,    // no such symbol on the board, or a letter the palette lacks
    Given,      // the symbol had no letter and has this one now
    Replaced,   // the symbol's letter gave way to this one
    TakenOff,   // the symbol's own letter given again: it has none now
    Confirmed,  // the symbol's suggested letter given again: it is the user's now
    Refused,    // another symbol holds the letter; nothing changed
};

struct LetterResult {
    LetterOutcome Outcome = LetterOutcome::Ignored;
    // The symbol that holds a refused letter, else -1.
    int Holder = -1;
    // The board took the letter one way or another: the palette's work is done.
    bool Done() const
    {
        return Outcome != LetterOutcome::Ignored && Outcome != LetterOutcome::Refused;
    }
};

// The one puzzle that is being worked on: the cell table, its count, the symbol
// table, the palette's in-use marks, the password code and what each cell box
// shows. All positions are in twips.
class Puzzle {
public:
    Puzzle();

    // --- The puzzle state -------------------------------------------------------
    // Cell i of the table: those from CellCount() on hold no symbol (the one just past
    // the end may carry a word gap, a round page's blank after its last reference).
    const Cell &CellAt(int i) const { return cells[size_t(i)]; }
    int CellCount() const { return cellCount; }
    // For each symbol, the index of a cell that carries it; 0 also means unset.
    const std::array<int, SymbolCount> &FirstCellOfSymbol() const { return firstCellOfSymbol; }

    // Size of each symbol's picture; a box given the picture takes this size.
    void SetSymbolSize(int symbol, int width, int height);

    // Returns the board to empty: no cells, every box hidden, no letter in use.
    void ResetBoard();

    // Appends a cell read from a file and registers its symbol (only an unset
    // entry of FirstCellOfSymbol takes the cell's index). False when the table is full.
    bool AppendCell(int symbol, bool gapBefore, QChar letter = NoLetter);
    // The FirstCellOfSymbol rule for cell i.
    void RegisterSymbolOf(int i);
    // A word gap before the hidden cell just past the last, when the table has room.
    void MarkGapAfterLast();
    // Gives the cells the letters, word gaps and password marks of a stored solution,
    // one entry a cell from the first, and rebuilds FirstCellOfSymbol from the cells
    // that receive a letter. Gaps and marks already on the board stay; entries past the
    // board's last cell are ignored. The boxes follow at the next layout.
    void LayOverSolution(const std::vector<SolvedCell> &line);

    // --- Layout and painting ----------------------------------------------------
    // Flows cells fromCell.. into rows innerWidth wide (the window's inner width);
    // nextLeft is where fromCell goes if it fits.
    void LayoutCells(int &nextLeft, int fromCell, int innerWidth);
    // The width the boxes were last laid out for.
    int LayoutWidth() const { return layoutWidth; }
    // Shows the letter on the cell and marks it in use.
    void ShowCellLetter(int cellIndex, QChar letter);
    // Takes the cell's letter off, shows its picture again and frees the letter's
    // mark. Only the one cell: its symbol's other cells are the caller's work.
    void ClearCellLetter(int cellIndex);
    // Brings marked cells up to date and recomputes the code caption.
    void UpdatePasswordCode();

    // --- Solving ----------------------------------------------------------------
    // Gives the symbol a palette letter, the way a click on the palette does: a
    // free letter is given (or replaces the symbol's letter), the symbol's own letter
    // is taken off, a suggested letter given again is confirmed instead, and a
    // letter another symbol holds is refused.
    LetterResult GiveLetter(int symbol, QChar letter);
    // Takes the symbol's letter off every cell of it, a letter the palette lacks
    // included; false when the symbol had none.
    bool TakeLetterOff(int symbol);
    // Switches the password mark of the cell, repaints it and the code; false for a
    // cell outside the board.
    bool TogglePassword(int cell);
    // Adds or removes the word gap before the cell and reflows from it at the width
    // of the last layout; false for a cell outside the board.
    bool ToggleGap(int cell);
    // The first cell on the board that carries the symbol, or -1.
    int FirstCellOf(int symbol) const;
    // The letter the symbol's cells show (NoLetter when none or no such symbol).
    QChar LetterOf(int symbol) const;
    // The board holds this cell.
    bool OnBoard(int cell) const { return cell >= 0 && cell < cellCount; }

    // --- What the window mirrors ------------------------------------------------
    const CellBox &Box(int i) const { return boxes[i]; }
    bool LetterInUse(int place) const { return inUse[place]; }
    const QString &PasswordCaption() const { return passwordCaption; }

    // Boxes changed since the last call, so a window repaints only those.
    std::bitset<MaxCells> TakeChangedBoxes();
    // True once after any in-use mark or the code caption changed.
    bool TakePaletteChanged();

    // --- Undo ---------------------------------------------------------------------
    // Makes this board the board of state, a copy of this puzzle taken earlier. All
    // of the copy is taken over, except the picture sizes, which belong to the
    // pictures read at start-up. Boxes and palette marks that differ are reported as
    // changed, so the window repaints exactly those.
    void RestoreBoardFrom(const Puzzle &state);

    // --- Suggested letters ----------------------------------------------------------
    // Takes the letters of every still suggested symbol off, then gives each symbol of
    // the board that has no letter the letter of its hint, the way a palette click
    // would: a letter outside the palette, or one that another symbol already holds,
    // is not given. The symbols given a letter are marked suggested and keep their
    // hint. Returns how many symbols were given a letter.
    int GiveSuggestedLetters(const std::array<SymbolHint, SymbolCount> &hints);
    // True while the symbol's letter is the suggestion's and not yet confirmed.
    bool IsSuggested(int symbol) const;
    bool HasSuggestedLetters() const { return suggested.any(); }
    // The board's cells with the letters the user gave: a suggested letter is left off.
    std::vector<Cell> UsersCells() const;
    // The board's cells as they stand, suggested letters included.
    std::vector<Cell> BoardCells() const { return {cells.begin(), cells.begin() + cellCount}; }
    // The hint the symbol's suggested letter came with; an empty hint when the
    // symbol is not suggested.
    SymbolHint HintOf(int symbol) const;
    // Makes the suggested letter of the symbol the user's own; false when it had none.
    bool ConfirmSuggestedLetter(int symbol);
    // The same for every suggested symbol; false when there was none.
    bool ConfirmAllSuggestedLetters();

    // Marks a letter in use or free; letters outside the palette have no mark.
    void SetLetterInUse(QChar letter, bool used);
    bool IsLetterInUse(QChar letter) const;

private:
    std::array<Cell, MaxCells> cells;
    int cellCount = 0;
    std::array<int, SymbolCount> firstCellOfSymbol{};

    // Applies change to a copy of box i and records the box as changed only if it is.
    template <class Edit>
    void edit(int i, Edit change);
    void giveImage(CellBox &b, int symbol) const;
    void setCaption(const QString &caption);
    QChar letterForMarkedCell(int i) const;
    void setSuggested(int symbol, bool on);

    std::array<CellBox, MaxCells> boxes;
    std::array<bool, PaletteSize> inUse{};
    QString passwordCaption;
    std::array<int, SymbolCount> symbolWidth;
    std::array<int, SymbolCount> symbolHeight;
    std::bitset<MaxCells> changedBoxes;
    bool paletteChanged = true;
    int layoutWidth = DesignInnerWidth;
    std::bitset<SymbolCount> suggested;
    std::array<SymbolHint, SymbolCount> hints{};
};

} // namespace board
