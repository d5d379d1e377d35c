// Feeds arbitrary cells to the key suggestion, with a tiny budget.
//
// The bytes after the first describe the cells, one byte each: the low five bits are the
// symbol, bit 5 a word gap before the cell, and when bits 6 and 7 are both set the next
// byte's low five bits fix a letter (a palette place) for that symbol. The first byte is
// the seed. Checked: a refusal carries a message; an answer keeps every fixed letter,
// gives no letter to two symbols, gives letters only from the palette and only to symbols
// that occur, and keeps its confidences within 0..1.
#include "board/Palette.h"
#include "solver/LanguageModel.h"
#include "solver/Suggester.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_suggest: %s\n", what);
    std::abort();
}

const solver::LanguageModel &model()
{
    static const std::optional<solver::LanguageModel> loaded = [] {
        solver::LoadResult result = solver::LoadLanguageModelFile(
            QStringLiteral(TITKOS_SOURCE_DIR "/app/") + solver::LanguageModelFileName());
        if (!result.Model)
            fail("the committed language data does not load");
        return std::move(result.Model);
    }();
    return *loaded;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    solver::Problem problem;
    std::array<bool, 32> occurs{};
    for (size_t i = 1; i < size && problem.Symbols.size() < 400; ++i) {
        const int symbol = data[i] & 31;
        problem.Symbols.push_back(symbol);
        problem.GapBefore.push_back((data[i] & 32) != 0);
        occurs[size_t(symbol)] = true;
        if ((data[i] & 0xC0) == 0xC0 && i + 1 < size) {
            problem.Fixed[size_t(symbol)] = board::Palette()[size_t(data[i + 1] & 31)].Letter;
            ++i;
        }
    }

    solver::Options options;
    options.Seed = data[0];
    options.TimeLimitMs = 1;
    options.MaxRestarts = 1;
    options.Threads = 1;
    const solver::Suggestion suggestion = solver::Suggest(problem, model(), nullptr, options);
    if (!suggestion.Ok) {
        if (suggestion.Error.isEmpty())
            fail("a refusal without a message");
        return 0;
    }
    std::array<int, 32> givenTo;
    givenTo.fill(-1);
    for (int s = 0; s < 32; ++s) {
        const solver::SymbolSuggestion &symbol = suggestion.Symbols[size_t(s)];
        if (!occurs[size_t(s)]) {
            if (symbol.Letter != board::NoLetter)
                fail("a letter for a symbol that does not occur");
            continue;
        }
        const int place = board::PalettePlaceOfLetter(symbol.Letter);
        if (place < 0)
            fail("a letter outside the palette");
        if (givenTo[size_t(place)] >= 0)
            fail("one letter for two symbols");
        givenTo[size_t(place)] = s;
        if (problem.Fixed[size_t(s)] != board::NoLetter
            && (symbol.Letter != problem.Fixed[size_t(s)] || !symbol.Fixed))
            fail("a fixed letter changed");
        if (!(symbol.Confidence >= 0 && symbol.Confidence <= 1))
            fail("a confidence outside 0..1");
    }
    for (int s = 0; s < 32; ++s) {
        const QChar fixed = problem.Fixed[size_t(s)];
        if (fixed == board::NoLetter)
            continue;
        const int holder = givenTo[size_t(board::PalettePlaceOfLetter(fixed))];
        if (holder >= 0 && holder != s)
            fail("a fixed letter given to another symbol");
    }
    return 0;
}
