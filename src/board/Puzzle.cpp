#include "board/Puzzle.h"

namespace board {

Puzzle::Puzzle()
{
    symbolWidth.fill(375);
    symbolHeight.fill(CellHeight);
    passwordCaption = QStringLiteral("????");
    changedBoxes.set();
}

void Puzzle::SetSymbolSize(int symbol, int width, int height)
{
    if (!IsSymbol(symbol))
        return;
    symbolWidth[symbol] = width;
    symbolHeight[symbol] = height;
}

template <class Edit>
void Puzzle::edit(int i, Edit change)
{
    CellBox b = boxes[i];
    change(b);
    if (!(b == boxes[i])) {
        boxes[i] = std::move(b);
        changedBoxes.set(i);
    }
}

void Puzzle::ResetBoard()
{
    cellCount = 0;
    for (int i = 0; i < MaxCells; ++i) {
        cells[i] = Cell{};
        // The box keeps whatever image or text it holds; the next layout replaces it.
        // An imported or loaded board has no suggestion: every letter read is the user's.
        edit(i, [](CellBox &b) {
            b.Colour = Ink::Black;
            b.Visible = false;
            b.Suggested = false;
        });
    }
    setCaption(QStringLiteral("????"));
    firstCellOfSymbol.fill(0);
    suggested.reset();
    hints.fill(SymbolHint{});
    for (bool &used : inUse) {
        if (used) {
            used = false;
            paletteChanged = true;
        }
    }
}

bool Puzzle::AppendCell(int symbol, bool gapBefore, QChar letter)
{
    if (cellCount >= MaxCells)
        return false;
    Cell &cell = cells[cellCount];
    cell.Symbol = symbol;
    cell.GapBefore = gapBefore;
    cell.Letter = letter;
    RegisterSymbolOf(cellCount);
    ++cellCount;
    return true;
}

void Puzzle::RegisterSymbolOf(int i)
{
    // 0 doubles as "unset", so cell 0 never keeps the entry of its own symbol:
    // the next cell of that symbol takes it over.
    const int s = cells[i].Symbol;
    if (IsSymbol(s) && firstCellOfSymbol[s] == 0)
        firstCellOfSymbol[s] = i;
}

void Puzzle::giveImage(CellBox &b, int symbol) const
{
    if (!IsSymbol(symbol)) {
        b.Image = -1;
        return;
    }
    // The box sizes itself to the picture it is given.
    b.Image = symbol;
    b.Width = symbolWidth[symbol];
    b.Height = symbolHeight[symbol];
}

void Puzzle::LayoutCells(int &nextLeft, int fromCell, int innerWidth)
{
    if (fromCell < 0 || fromCell >= MaxCells)
        return;
    layoutWidth = innerWidth;
    // The pass continues on the row where its first cell was last placed.
    int row = cells[fromCell].Row;
    for (int i = fromCell; i < cellCount; ++i) {
        const Cell &cell = cells[i];
        // The width before this step gives the box its picture or letter.
        const int w = boxes[i].Width;
        int left;
        // The gap is not part of the fit test, so a gap cell may reach into the right margin.
        if (innerWidth - RightMargin - w >= nextLeft) {
            if (cell.GapBefore)
                nextLeft += WordGap;
            left = nextLeft;
            nextLeft += w;
        } else {
            // A cell that starts a row gets no word gap.
            ++row;
            left = LeftMargin;
            nextLeft = w + LeftMargin;
        }
        if (cell.Letter != NoLetter)
            ShowCellLetter(i, cell.Letter);
        const int top = RowTop(row);
        edit(i, [&](CellBox &b) {
            if (cell.Letter == NoLetter) {
                // A box keeps what it printed through a reset; of that only the red
                // mark of a password cell without a letter belongs to this board.
                if (!cell.InPassword)
                    b.Printed.clear();
                giveImage(b, cell.Symbol);
            }
            b.Left = left;
            b.Top = top;
            b.Visible = true;
        });
        cells[i].Row = row;
    }
}

void Puzzle::ShowCellLetter(int cellIndex, QChar letter)
{
    if (cellIndex < 0 || cellIndex >= MaxCells)
        return;
    const QChar s = letter.toLower();
    cells[cellIndex].Letter = s;
    edit(cellIndex, [&](CellBox &b) {
        b.Image = -1;   // the box keeps its size without the picture
        b.Printed = QString(s);
    });
    // Only the one label is touched: freeing a replaced letter is the caller's work.
    SetLetterInUse(s, true);
}

void Puzzle::ClearCellLetter(int cellIndex)
{
    if (cellIndex < 0 || cellIndex >= MaxCells)
        return;
    const QChar letter = cells[cellIndex].Letter;
    cells[cellIndex].Letter = NoLetter;
    const int symbol = cells[cellIndex].Symbol;
    edit(cellIndex, [&](CellBox &b) {
        b.Printed.clear();
        giveImage(b, symbol);
    });
    // A suggested letter taken off leaves nothing to confirm.
    if (IsSymbol(symbol) && suggested[size_t(symbol)])
        setSuggested(symbol, false);
    SetLetterInUse(letter, false);
}

QChar Puzzle::letterForMarkedCell(int i) const
{
    const int s = cells[i].Symbol;
    if (!IsSymbol(s))
        return cells[i].Letter;
    const int f = firstCellOfSymbol[s];
    if (cells[f].Symbol == s)
        return cells[f].Letter;
    // After a search the entry of a symbol given only as password cells is 0 and may
    // name a cell of another symbol: take the letter from a cell that really has it.
    for (int j = 0; j < cellCount; ++j)
        if (cells[j].Symbol == s && cells[j].Letter != NoLetter)
            return cells[j].Letter;
    return NoLetter;
}

void Puzzle::UpdatePasswordCode()
{
    QString code;
    for (int i = 0; i < cellCount; ++i) {
        if (!cells[i].InPassword)
            continue;
        cells[i].Letter = letterForMarkedCell(i);
        const QChar letter = cells[i].Letter;
        edit(i, [&](CellBox &b) {
            b.Printed = QString(letter);
            b.Colour = Ink::Red;
        });
        // A marked cell whose letter is not on the palette (above all "-", a symbol
        // not yet solved) shows as "?", so the user sees that the code is incomplete.
        const QString number = PaletteNumberText(letter);
        code += number.isEmpty() ? QStringLiteral("?") : number;
    }
    if (code.isEmpty())
        code = QStringLiteral("????");
    setCaption(code.left(4));
}

int Puzzle::FirstCellOf(int symbol) const
{
    for (int i = 0; i < cellCount; ++i)
        if (cells[i].Symbol == symbol)
            return i;
    return -1;
}

QChar Puzzle::LetterOf(int symbol) const
{
    const int cell = FirstCellOf(symbol);
    return cell < 0 ? NoLetter : cells[cell].Letter;
}

LetterResult Puzzle::GiveLetter(int symbol, QChar letter)
{
    const int place = PalettePlaceOfLetter(letter);
    // A symbol outside the board (left over from an earlier, longer puzzle) takes no
    // letter: a symbol -1 would otherwise hand the letter to every hidden cell.
    if (place < 0 || !IsSymbol(symbol) || FirstCellOf(symbol) < 0)
        return {};
    const auto holder = [&] {
        for (int i = 0; i < cellCount; ++i)
            if (cells[i].Letter == letter && cells[i].Symbol != symbol)
                return cells[i].Symbol;
        return -1;
    };
    const QChar current = LetterOf(symbol);
    LetterOutcome outcome;
    if (current == letter) {
        // The suggested letter given again is the user agreeing with it: it stays,
        // now as the user's own.
        if (ConfirmSuggestedLetter(symbol))
            return {LetterOutcome::Confirmed};
        TakeLetterOff(symbol);
        return {LetterOutcome::TakenOff};
    }
    if (inUse[place])
        return {LetterOutcome::Refused, holder()};
    if (current == NoLetter) {
        outcome = LetterOutcome::Given;
    } else {
        // A letter outside the palette (from a file) has no mark to free.
        SetLetterInUse(current, false);
        outcome = LetterOutcome::Replaced;
    }
    for (int i = 0; i < cellCount; ++i)
        if (cells[i].Symbol == symbol)
            ShowCellLetter(i, letter);
    // A letter the user gives is the user's, even where it replaces a suggested one.
    setSuggested(symbol, false);
    return {outcome};
}

bool Puzzle::TakeLetterOff(int symbol)
{
    if (!IsSymbol(symbol))
        return false;
    bool had = false;
    for (int i = 0; i < cellCount; ++i) {
        if (cells[i].Symbol != symbol)
            continue;
        had = had || cells[i].Letter != NoLetter;
        ClearCellLetter(i);
    }
    if (had)
        setSuggested(symbol, false);
    return had;
}

bool Puzzle::TogglePassword(int i)
{
    if (!OnBoard(i))
        return false;
    Cell &cell = cells[i];
    cell.InPassword = !cell.InPassword;
    // The picture stays; the letter (or "-") is printed over it in the mark's ink.
    edit(i, [&](CellBox &b) {
        b.Printed = QString(cell.Letter);
        b.Colour = cell.InPassword ? Ink::Red : Ink::Black;
    });
    UpdatePasswordCode();
    return true;
}

bool Puzzle::ToggleGap(int index)
{
    if (!OnBoard(index))
        return false;
    // The flag is clear while the reflow runs, so the cell moves by exactly one gap
    // (or starts the next row) and the layout adds none of its own.
    Cell &cell = cells[index];
    if (cell.GapBefore) {
        cell.GapBefore = false;
        int left = boxes[index].Left - WordGap;
        LayoutCells(left, index, layoutWidth);
    } else {
        int left = boxes[index].Left + WordGap;
        LayoutCells(left, index, layoutWidth);
        cell.GapBefore = true;
    }
    return true;
}

std::bitset<MaxCells> Puzzle::TakeChangedBoxes()
{
    const std::bitset<MaxCells> changed = changedBoxes;
    changedBoxes.reset();
    return changed;
}

bool Puzzle::TakePaletteChanged()
{
    const bool changed = paletteChanged;
    paletteChanged = false;
    return changed;
}

void Puzzle::SetLetterInUse(QChar letter, bool used)
{
    const int place = PalettePlaceOfLetter(letter);
    if (place >= 0 && inUse[place] != used) {
        inUse[place] = used;
        paletteChanged = true;
    }
}

bool Puzzle::IsLetterInUse(QChar letter) const
{
    const int place = PalettePlaceOfLetter(letter);
    return place >= 0 && inUse[place];
}

void Puzzle::RestoreBoardFrom(const Puzzle &state)
{
    if (&state == this)
        return;
    std::bitset<MaxCells> changed = changedBoxes;
    for (int i = 0; i < MaxCells; ++i)
        if (!(boxes[i] == state.boxes[i]))
            changed.set(i);
    const bool palette = paletteChanged || inUse != state.inUse
        || passwordCaption != state.passwordCaption;
    const auto widths = symbolWidth;
    const auto heights = symbolHeight;

    *this = state;

    symbolWidth = widths;
    symbolHeight = heights;
    changedBoxes = changed;
    paletteChanged = palette;
}

void Puzzle::setSuggested(int symbol, bool on)
{
    if (!IsSymbol(symbol))
        return;
    suggested[size_t(symbol)] = on;
    if (!on)
        hints[size_t(symbol)] = SymbolHint{};
    for (int i = 0; i < cellCount; ++i)
        if (cells[i].Symbol == symbol)
            edit(i, [&](CellBox &b) { b.Suggested = on; });
}

int Puzzle::GiveSuggestedLetters(const std::array<SymbolHint, SymbolCount> &given)
{
    // The earlier suggestion goes first, so that its letters are free for the new one.
    const bool hadSuggestion = suggested.any();
    for (int s = 0; s < SymbolCount; ++s) {
        if (!suggested[size_t(s)])
            continue;
        for (int i = 0; i < cellCount; ++i)
            if (cells[i].Symbol == s && cells[i].Letter != NoLetter)
                ClearCellLetter(i);
        setSuggested(s, false);
    }
    std::bitset<SymbolCount> lettered;
    std::bitset<SymbolCount> present;
    for (int i = 0; i < cellCount; ++i) {
        const int s = cells[i].Symbol;
        if (!IsSymbol(s))
            continue;
        present.set(size_t(s));
        if (cells[i].Letter != NoLetter)
            lettered.set(size_t(s));
    }
    int count = 0;
    for (int s = 0; s < SymbolCount; ++s) {
        if (!present[size_t(s)] || lettered[size_t(s)])
            continue;
        const SymbolHint &hint = given[size_t(s)];
        const int place = PalettePlaceOfLetter(hint.Letter);
        if (place < 0 || inUse[size_t(place)])
            continue;
        for (int i = 0; i < cellCount; ++i)
            if (cells[i].Symbol == s)
                ShowCellLetter(i, hint.Letter);
        setSuggested(s, true);
        hints[size_t(s)] = hint;
        ++count;
    }
    // Password cells show their symbol's new letter, and the code follows.
    if (count > 0 || hadSuggestion)
        UpdatePasswordCode();
    return count;
}

std::vector<Cell> Puzzle::UsersCells() const
{
    std::vector<Cell> users(cells.begin(), cells.begin() + cellCount);
    for (Cell &cell : users)
        if (IsSuggested(cell.Symbol))
            cell.Letter = NoLetter;
    return users;
}

bool Puzzle::IsSuggested(int symbol) const
{
    return IsSymbol(symbol) && suggested[size_t(symbol)];
}

SymbolHint Puzzle::HintOf(int symbol) const
{
    return IsSuggested(symbol) ? hints[size_t(symbol)] : SymbolHint{};
}

bool Puzzle::ConfirmSuggestedLetter(int symbol)
{
    if (!IsSuggested(symbol))
        return false;
    setSuggested(symbol, false);
    return true;
}

bool Puzzle::ConfirmAllSuggestedLetters()
{
    bool any = false;
    for (int s = 0; s < SymbolCount; ++s)
        any = ConfirmSuggestedLetter(s) || any;
    return any;
}

void Puzzle::setCaption(const QString &caption)
{
    if (passwordCaption != caption) {
        passwordCaption = caption;
        paletteChanged = true;
    }
}

void Puzzle::MarkGapAfterLast()
{
    if (cellCount < MaxCells)
        cells[size_t(cellCount)].GapBefore = true;
}

void Puzzle::LayOverSolution(const std::vector<SolvedCell> &line)
{
    firstCellOfSymbol.fill(0);
    const int count = qMin(cellCount, qMin(MaxCells, int(line.size())));
    for (int c = 0; c < count; ++c) {
        const SolvedCell &solved = line[size_t(c)];
        Cell &cell = cells[size_t(c)];
        if (solved.GapBefore)
            cell.GapBefore = true;
        if (solved.InPassword)
            cell.InPassword = true;
        if (solved.Spelled) {
            cell.Letter = solved.Letter;
            RegisterSymbolOf(c);
        }
    }
}

} // namespace board
