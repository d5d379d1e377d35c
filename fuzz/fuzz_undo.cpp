// Drives the session with arbitrary sequences of right presses, palette letters,
// password marks, word gaps, the search fill, key suggestions and their
// confirmation, undo and redo, as the window hands them to it, with the session
// deciding which of them are undo steps.
//
// Checked after every action: the board is the one the session's moves give when
// the steps not undone are replayed on a fresh session that never undoes. At
// the end: undoing everything gives the board the history started with, and
// redoing everything gives the last board again.
#include "SessionSteps.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "fuzz_undo: %s: %s\n", what, qPrintable(detail));
    std::abort();
}

// A stored solution for the board: one letter per symbol, some password cells
// and word gaps, taken from the input so the fill varies.
QString fillLineFor(const std::vector<int> &symbols, uint8_t seed)
{
    QString line;
    for (size_t i = 0; i < symbols.size(); ++i) {
        const unsigned mix = unsigned(symbols[i]) * 7u + seed;
        if (i > 0 && mix % 5 == 0)
            line += u' ';
        if (mix % 11 == 0)
            line += u'_';
        else
            line += board::Palette()[size_t((unsigned(symbols[i]) + seed) % board::PaletteSize)].Letter;
    }
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    // Byte 0: the number of cells; byte 1: how many symbols they use; byte 2: the
    // fill's seed. Then one byte per cell for its symbol, then the actions.
    const int cells = 1 + data[0] % 48;
    const int symbolsUsed = 1 + data[1] % board::SymbolCount;
    size_t k = 3;
    std::vector<int> symbols;
    for (int i = 0; i < cells; ++i)
        symbols.push_back(k < size ? data[k++] % symbolsUsed : i % symbolsUsed);
    testsupport::RecordedSession b(symbols, fillLineFor(symbols, data[2]));

    using testsupport::Step;
    int actions = 0;
    // Two bytes an action: what, and on which cell or letter.
    for (; k + 1 < size && actions < 200; k += 2, ++actions) {
        const uint8_t what = data[k];
        const uint8_t arg = data[k + 1];
        Step step{Step::Cancel};
        switch (what % 10) {
        case 0:
        case 1: step = {Step::RightPress, arg % cells}; break;
        case 2:
        case 3: step = {Step::Letter, board::Palette()[arg % board::PaletteSize].Code}; break;
        case 4: step = {Step::Password}; break;
        case 5: step = {Step::LeftPress, arg % cells}; break;
        case 6: step = {Step::Gap, arg % cells}; break;
        case 7:
            if (arg % 7 == 0)
                step = {Step::SearchFill};
            else if (arg % 7 == 1)
                step = {Step::Suggest, arg};
            else if (arg % 7 == 2)
                step = {Step::ConfirmSuggestions};
            break;
        case 8: step = {Step::Undo}; break;
        case 9: step = {Step::Redo}; break;
        }
        b.Apply(step);
        // Per action the cells of the board and the one after it; all of them at the end.
        const QString difference =
            testsupport::BoardDifference(b.Board(), b.Expected(), b.Board().CellCount() + 1);
        if (!difference.isEmpty())
            fail("the board differs from the replayed moves' board", difference);
        for (int i = 0; i < b.Board().CellCount(); ++i)
            if (b.Board().Box(i).Suggested != b.Board().IsSuggested(b.Board().CellAt(i).Symbol))
                fail("a box's suggestion mark differs from its symbol's", QString::number(i));
    }

    // The same steps replayed from a fresh board, once.
    const QString replayed = testsupport::BoardDifference(b.Board(), b.Replay());
    if (!replayed.isEmpty())
        fail("the board differs from the replayed moves", replayed);
    int undone = 0;
    while (b.session.CanUndo()) {
        b.Apply({Step::Undo});
        if (++undone > 10000)
            fail("undo never ends", QString());
    }
    const QString atStart = testsupport::BoardDifference(b.Board(), b.start);
    if (!atStart.isEmpty())
        fail("undoing everything does not give the start back", atStart);
    while (b.session.CanRedo())
        b.Apply({Step::Redo});
    const QString again = testsupport::BoardDifference(b.Board(), b.Replay());
    if (!again.isEmpty())
        fail("redoing everything differs from the replayed moves", again);
    return 0;
}
