#pragma once

// The session driven by a script of the moves a user makes, as the window drives it;
// and, to check it against, the steps not undone replayed on a fresh session that
// never undoes. Headless, so the core tests and the fuzz target share it.

#include "board/Palette.h"
#include "board/Puzzle.h"
#include "board/Session.h"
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
    if (a.CellCount() != b.CellCount())
        return QStringLiteral("cell count %1 / %2").arg(a.CellCount()).arg(b.CellCount());
    for (int i = 0; i < cells && i < board::MaxCells; ++i) {
        if (!(a.CellAt(i) == b.CellAt(i)))
            return QStringLiteral("cell %1").arg(i);
        if (!(a.Box(i) == b.Box(i)))
            return QStringLiteral("box %1").arg(i);
    }
    if (a.FirstCellOfSymbol() != b.FirstCellOfSymbol())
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
    for (int i = 0; i < p.CellCount(); ++i) {
        const board::Cell &c = p.CellAt(i);
        if (c.GapBefore)
            text += u' ';
        text += c.Letter;
        if (c.InPassword)
            text += u'*';
    }
    return text;
}

// One user action on the board, as the window hands it to the session.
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

// The same as a file read puts it on the session's board.
inline void SetUpBoard(board::Session &session, const std::vector<int> &symbols)
{
    std::vector<board::Cell> cells;
    for (int s : symbols) {
        board::Cell cell;
        cell.Symbol = s;
        cells.push_back(cell);
    }
    session.Reset();
    session.PutOnBoard(cells, false);
}

// The session's intent for a step, as the window's handler calls it.
inline void ApplyStep(board::Session &session, const Step &step, const QString &fillLine)
{
    switch (step.kind) {
    case Step::RightPress: session.Press(step.arg, board::WindowState::RightButton); break;
    case Step::LeftPress: session.Press(step.arg, board::WindowState::LeftButton); break;
    case Step::Letter: session.ClickPaletteLetter(board::PaletteLetterOfCode(step.arg)); break;
    case Step::Password: session.TogglePassword(); break;
    case Step::Gap: session.ToggleGap(step.arg); break;
    case Step::Cancel: session.ClosePalette(); break;
    case Step::SearchFill: session.FillFromSolution(files::SolvedCellsOfLine(fillLine)); break;
    case Step::Suggest: session.ApplySuggestion(SuggestionHints(step.arg)); break;
    case Step::ConfirmSuggestions: session.ConfirmSuggestions(); break;
    case Step::Undo: session.Undo(); break;
    case Step::Redo: session.Redo(); break;
    }
}

// The session under test with what its board must be: every step that the session
// took as an undo step is kept, with the window state it found, so that the steps
// not undone can be replayed on a session that never undoes.
class RecordedSession {
public:
    RecordedSession(const std::vector<int> &symbols, const QString &fillLine)
        : symbols(symbols), fillLine(fillLine)
    {
        SetUpBoard(session, symbols);
        start = session.Board();
        expected.push_back({start, session.State()});
    }

    void Apply(const Step &step)
    {
        if (step.kind == Step::Undo || step.kind == Step::Redo) {
            const bool moved = step.kind == Step::Undo ? session.Undo() : session.Redo();
            if (moved)
                position += step.kind == Step::Undo ? -1 : 1;
            return;
        }
        const int countBefore = session.StepCount();
        const bool redoBefore = session.CanRedo();
        const Replayed replayed{session.State(), step};
        ApplyStep(session, step, fillLine);
        // A recorded step drops what redo would bring back and becomes the newest.
        const bool recorded = session.StepCount() != countBefore || (redoBefore && !session.CanRedo());
        if (!recorded)
            return;
        steps.resize(size_t(position));
        steps.push_back(replayed);
        // The expected board after the new step: the step on the expected board before
        // it, not on the board the history restored.
        expected.resize(size_t(position) + 1);
        board::Session next(expected.back().Board, replayed.State);
        ApplyStep(next, step, fillLine);
        expected.push_back({next.Board(), next.State()});
        ++position;
    }

    // What Replay() gives, kept step by step, so a long run is checked after every
    // action without replaying it all each time.
    const board::Puzzle &Expected() const { return expected[size_t(position)].Board; }

    // The board the steps not undone give on a fresh session, in order.
    board::Puzzle Replay() const
    {
        board::Session fresh;
        SetUpBoard(fresh, symbols);
        for (size_t k = 0; k < size_t(position); ++k) {
            fresh.State() = steps[k].State;
            ApplyStep(fresh, steps[k].step, fillLine);
        }
        return fresh.Board();
    }

    const board::Puzzle &Board() const { return session.Board(); }

    board::Session session;
    board::Puzzle start;   // the board as the history started

private:
    struct Replayed {
        board::WindowState State;   // as the step found it
        Step step;
    };
    struct Shown {
        board::Puzzle Board;
        board::WindowState State;
    };
    std::vector<int> symbols;
    QString fillLine;
    std::vector<Replayed> steps;
    std::vector<Shown> expected;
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
