#pragma once

// A board driven the way the window drives it, step by step, with its undo
// history beside it; and, to check it against, the same steps replayed on a
// fresh board by the plain handlers, without any history. Headless, so the
// core tests and the fuzz target share it.

#include "board/History.h"
#include "board/Palette.h"
#include "board/Puzzle.h"
#include "board/WindowState.h"
#include "files/SolutionSearch.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace testsupport {

// Everything of the board a user sees or a file keeps; empty when a and b agree.
// Only the first cells cells of the table are compared when cells is given (a
// quick check; the full one takes all).
inline QString BoardDifference(const board::Puzzle &a, const board::Puzzle &b,
                               int cells = board::MaxCells)
{
    if (a.CellCount != b.CellCount)
        return QStringLiteral("cell count %1 / %2").arg(a.CellCount).arg(b.CellCount);
    for (int i = 0; i < cells && i < board::MaxCells; ++i) {
        if (!(a.Cells[size_t(i)] == b.Cells[size_t(i)]))
            return QStringLiteral("cell %1").arg(i);
        if (!(a.Box(i) == b.Box(i)))
            return QStringLiteral("box %1").arg(i);
    }
    if (a.FirstCellOfSymbol != b.FirstCellOfSymbol)
        return QStringLiteral("first cells of the symbols");
    for (int k = 0; k < board::PaletteSize; ++k)
        if (a.LetterInUse(k) != b.LetterInUse(k))
            return QStringLiteral("in-use mark of %1").arg(board::Palette()[size_t(k)].Letter);
    if (a.PasswordCaption() != b.PasswordCaption())
        return QStringLiteral("code %1 / %2").arg(a.PasswordCaption(), b.PasswordCaption());
    return QString();
}

// The cells as a short text: per cell a blank before it for a word gap, its
// letter ("-" for none), and "*" after it for a password cell.
inline QString DescribeBoard(const board::Puzzle &p)
{
    QString text;
    for (int i = 0; i < p.CellCount; ++i) {
        const board::Cell &c = p.Cells[size_t(i)];
        if (c.GapBefore)
            text += u' ';
        text += c.Letter;
        if (c.InPassword)
            text += u'*';
    }
    return text;
}

// One user action on the board, as the window's handlers carry it out.
struct Step {
    enum Kind { RightPress, LeftPress, Letter, Password, Gap, Cancel, SearchFill, Undo, Redo,
                Suggest, ConfirmSuggestions };
    Kind kind;
    int arg = 0;   // the cell, the palette letter's code, or the suggestion's seed
};

// The letters a key suggestion of the given seed proposes: a palette letter for every
// symbol, some of them shared by two symbols, so that the refusal rule is exercised.
inline std::array<board::SymbolHint, board::SymbolCount> SuggestionHints(int seed)
{
    std::array<board::SymbolHint, board::SymbolCount> hints{};
    for (int s = 0; s < board::SymbolCount; ++s) {
        const unsigned mix = unsigned(s) * 5u + unsigned(seed);
        board::SymbolHint &h = hints[size_t(s)];
        h.Letter = board::Palette()[size_t(mix % 29u)].Letter;
        h.Confidence = float(mix % 10u) / 10.0f;
        h.Alternatives = {board::Palette()[size_t((mix + 1) % 32u)].Letter,
                          board::Palette()[size_t((mix + 2) % 32u)].Letter};
    }
    return hints;
}

// A fresh board of these symbols, laid out as an import lays it out.
inline void SetUpBoard(board::Puzzle &p, const std::vector<int> &symbols)
{
    p.ResetBoard();
    for (int s : symbols)
        p.AppendCell(s, false);
    int left = board::LeftMargin;
    p.LayoutCells(left, 0, board::DesignInnerWidth);
}

// What the window's handlers do for a step that is not undo or redo, on the board
// and on the window's own state beside it.
inline void ApplyHandler(board::Puzzle &p, board::WindowState &ui, const Step &step,
                         const QString &fillLine)
{
    switch (step.kind) {
    case Step::RightPress:
        ui.MouseMode = board::WindowState::RightButton;
        ui.SelectedCell = step.arg;
        break;
    case Step::LeftPress:
        ui.MouseMode = board::WindowState::LeftButton;
        break;
    case Step::Letter: {
        // Only a palette opened by a right press gives letters; a letter given
        // closes it, as "Mégsem" does.
        const int place = board::PalettePlaceOfCode(step.arg);
        if (ui.PaletteClickActs() && place >= 0 && p.OnBoard(ui.SelectedCell)
            && p.GiveLetter(p.Cells[size_t(ui.SelectedCell)].Symbol,
                            board::Palette()[size_t(place)].Letter)
                   .Done())
            ui.MouseMode = 0;
        break;
    }
    case Step::Password:
        p.TogglePassword(ui.SelectedCell);
        ui.MouseMode = 0;
        break;
    case Step::Gap:
        if (ui.DoubleClickActs()) {
            ui.MouseMode = 0;
            p.ToggleGap(step.arg);
        }
        break;
    case Step::Cancel:
        ui.MouseMode = 0;
        break;
    case Step::SearchFill: {
        // The stored solution is the user's: nothing it leaves stays a suggestion.
        p.ConfirmAllSuggestedLetters();
        files::FillFromSolutionLine(p, fillLine);
        p.UpdatePasswordCode();
        int left = board::LeftMargin;
        p.LayoutCells(left, 0, ui.InnerWidth);
        break;
    }
    case Step::Suggest:
        p.GiveSuggestedLetters(SuggestionHints(step.arg));
        break;
    case Step::ConfirmSuggestions:
        p.ConfirmAllSuggestedLetters();
        break;
    case Step::Undo:
    case Step::Redo:
        break;
    }
}

// The board with its history: a step that changes the board is one undo step.
class SteppedBoard {
public:
    SteppedBoard(const std::vector<int> &symbols, const QString &fillLine)
        : symbols(symbols), fillLine(fillLine)
    {
        SetUpBoard(board, symbols);
        history.Start(board);
        start = board;
        expected.push_back(start);
    }

    void Apply(const Step &step)
    {
        if (step.kind == Step::Undo || step.kind == Step::Redo) {
            const bool moved = step.kind == Step::Undo ? history.Undo(board) : history.Redo(board);
            if (moved) {
                position += step.kind == Step::Undo ? -1 : 1;
                ui.MouseMode = 0;   // the window closes the palette after either
            }
            return;
        }
        const board::Puzzle before = board;
        const Replayed replayed{ui, step};
        ApplyHandler(board, ui, step, fillLine);
        // No handler touches a cell past the one after the board's last.
        if (BoardDifference(before, board, board.CellCount + 1).isEmpty())
            return;
        history.Record(board);
        steps.resize(size_t(position));
        steps.push_back(replayed);
        // The expected board after the new step: the step's handler on the expected
        // board before it, not on the board the history restored.
        expected.resize(size_t(position) + 1);
        board::Puzzle next = expected.back();
        board::WindowState nextUi = replayed.ui;
        ApplyHandler(next, nextUi, step, fillLine);
        expected.push_back(next);
        ++position;
    }

    // What Replay() gives, kept step by step, so a long run is checked after every
    // action without replaying it all each time.
    const board::Puzzle &Expected() const { return expected[size_t(position)]; }

    // The board the plain handlers give for the steps not undone, in order.
    board::Puzzle Replay() const
    {
        board::Puzzle fresh;
        SetUpBoard(fresh, symbols);
        for (size_t k = 0; k < size_t(position); ++k) {
            board::WindowState freshUi = steps[k].ui;
            ApplyHandler(fresh, freshUi, steps[k].step, fillLine);
        }
        return fresh;
    }

    board::Puzzle board;
    board::WindowState ui;   // the selection and the last press, never undone
    board::History history;
    board::Puzzle start;   // the board as the history started

private:
    struct Replayed {
        board::WindowState ui;   // as the step found it
        Step step;
    };
    std::vector<int> symbols;
    QString fillLine;
    std::vector<Replayed> steps;
    std::vector<board::Puzzle> expected;
    long position = 0;
};

// Reads a script of steps separated by blanks: "r3" right press on cell 3, "l3"
// left press, "g3" double click (gap) on cell 3, "=e" palette letter e, "p"
// "Jelszó", "c" "Mégsem", "s" the search fill, "u" undo, "y" redo, "j3" a key
// suggestion of seed 3, "k" every suggested letter confirmed.
inline std::vector<Step> ParseSteps(const QString &script)
{
    std::vector<Step> steps;
    for (const QString &token : script.split(u' ', Qt::SkipEmptyParts)) {
        const QChar head = token.at(0);
        const int number = token.mid(1).toInt();
        if (head == u'r')
            steps.push_back({Step::RightPress, number});
        else if (head == u'l')
            steps.push_back({Step::LeftPress, number});
        else if (head == u'g')
            steps.push_back({Step::Gap, number});
        else if (head == u'=')
            steps.push_back({Step::Letter,
                             board::Palette()[size_t(board::PalettePlaceOfLetter(token.at(1)))].Code});
        else if (head == u'p')
            steps.push_back({Step::Password});
        else if (head == u'c')
            steps.push_back({Step::Cancel});
        else if (head == u's')
            steps.push_back({Step::SearchFill});
        else if (head == u'u')
            steps.push_back({Step::Undo});
        else if (head == u'y')
            steps.push_back({Step::Redo});
        else if (head == u'j')
            steps.push_back({Step::Suggest, number});
        else if (head == u'k')
            steps.push_back({Step::ConfirmSuggestions});
    }
    return steps;
}

} // namespace testsupport
