#include "solver/search/PatternStarts.h"

#include "solver/search/FixedKey.h"

#include <algorithm>
#include <array>

namespace solver {

namespace {

struct CipherWord {
    std::vector<int> Symbols;
    // The last symbol stands only at the ends of words of two letters or more, as a mark
    // does: the word is first read without it (the list holds no marks), and whole only
    // where nothing fits so ("kettö" is the only word with its "ö" in a short cipher).
    bool MayEndInMark = false;
    int Fits = 0;   // words of the list that fit its pattern alone, up to a bound

    std::vector<int> WithoutMark() const { return {Symbols.begin(), Symbols.end() - 1}; }
};

// The cipher's words as symbols, each distinct word once, in text order.
std::vector<CipherWord> cipherWords(const CipherText &text)
{
    std::array<bool, board::SymbolCount> onlyAtEnds;
    onlyAtEnds.fill(true);
    const std::vector<std::uint8_t> &sequence = text.Sequence;
    for (int s : text.Occurring)
        for (int p : text.Positions[size_t(s)])
            if (sequence[size_t(p + 1)] != GapCode || sequence[size_t(p - 1)] == GapCode)
                onlyAtEnds[size_t(s)] = false;
    std::vector<CipherWord> words;
    std::vector<int> word;
    for (size_t p = size_t(text.FirstScored()); p < sequence.size(); ++p) {
        if (sequence[p] != GapCode) {
            word.push_back(sequence[p]);
            continue;
        }
        if (!word.empty()
            && std::none_of(words.begin(), words.end(), [&](const CipherWord &w) { return w.Symbols == word; }))
            words.push_back({word, word.size() > 1 && onlyAtEnds[size_t(word.back())], 0});
        word.clear();
    }
    return words;
}

struct PartialKey : FixedKey {
    using FixedKey::FixedKey;

    std::vector<QChar> Known(const std::vector<int> &symbols) const
    {
        std::vector<QChar> known;
        for (int s : symbols)
            known.push_back(Letters[size_t(s)] >= 0 ? LetterOfCode(Letters[size_t(s)]) : board::NoLetter);
        return known;
    }
    QString TakenOutside(const std::vector<int> &symbols) const
    {
        QString taken;
        for (int s = 0; s < board::SymbolCount; ++s)
            if (Letters[size_t(s)] >= 0 && std::find(symbols.begin(), symbols.end(), s) == symbols.end())
                taken += LetterOfCode(Letters[size_t(s)]);
        return taken;
    }
    bool Open(const std::vector<int> &symbols) const
    {
        return std::any_of(symbols.begin(), symbols.end(), [&](int s) { return Letters[size_t(s)] < 0; });
    }
    // Reads the word's symbols as the word's letters; false (and nothing changed) where a
    // letter is no free letter of the palette or belongs to another symbol already.
    bool Read(const std::vector<int> &symbols, const QString &word, const CipherText &text)
    {
        if (word.size() < qsizetype(symbols.size()))
            return false;
        PartialKey next = *this;
        for (size_t k = 0; k < symbols.size(); ++k) {
            const int letter = CodeOfLetter(word[qsizetype(k)]);
            const int s = symbols[k];
            if (letter < 0)
                return false;
            if (next.Letters[size_t(s)] == letter)
                continue;
            if (std::find(text.FreeLetters.begin(), text.FreeLetters.end(), letter) == text.FreeLetters.end()
                || !next.Give(s, letter))
                return false;
        }
        *this = next;
        return true;
    }
};

// The words of the list that fit the cipher word under the key so far, and the symbols they
// read: without a mark-like last symbol first, then whole.
std::pair<std::vector<QString>, std::vector<int>> readingsOf(const CipherWord &word, const PartialKey &key,
                                                             const WordCandidates &candidates, int limit)
{
    for (bool whole : {false, true}) {
        if (!whole && !word.MayEndInMark)
            continue;
        std::vector<int> symbols = whole ? word.Symbols : word.WithoutMark();
        // Without its last symbol a word may be read already; whole it is still read where a
        // word of the list holds the letters given and one more.
        if (!key.Open(symbols))
            continue;
        std::vector<QString> fit = candidates(symbols, key.Known(symbols), limit, key.TakenOutside(symbols));
        if (!fit.empty())
            return {std::move(fit), std::move(symbols)};
    }
    return {};
}

} // namespace

std::vector<Key> PatternStartKeys(const CipherText &text, const WordCandidates &candidates,
                                  const PatternStartRules &rules)
{
    if (!candidates || text.Gapless || text.Movable.empty())
        return {};
    // How rare a word's pattern is: the list's words that fit it alone, up to a bound past
    // which all are common.
    constexpr int fitsCounted = 64;
    std::vector<CipherWord> words = cipherWords(text);
    std::vector<size_t> seeds;
    const PartialKey empty(text);
    for (size_t w = 0; w < words.size(); ++w) {
        if (int(words[w].Symbols.size()) - (words[w].MayEndInMark ? 1 : 0) < rules.MinSeedLetters)
            continue;
        words[w].Fits = int(readingsOf(words[w], empty, candidates, fitsCounted).first.size());
        if (words[w].Fits > 0)
            seeds.push_back(w);
    }
    std::stable_sort(seeds.begin(), seeds.end(), [&](size_t a, size_t b) {
        if (words[a].Fits != words[b].Fits)
            return words[a].Fits < words[b].Fits;
        return words[a].Symbols.size() > words[b].Symbols.size();
    });
    if (int(seeds.size()) > rules.SeedWords)
        seeds.resize(size_t(rules.SeedWords));
    // The words read after a seed: the longest first (the earlier in the text among equals).
    std::vector<size_t> byLength(words.size());
    for (size_t w = 0; w < words.size(); ++w)
        byLength[w] = w;
    std::stable_sort(byLength.begin(), byLength.end(),
                     [&](size_t a, size_t b) { return words[a].Symbols.size() > words[b].Symbols.size(); });

    std::vector<Key> keys;
    for (size_t seed : seeds) {
        const auto [readings, symbols] = readingsOf(words[seed], empty, candidates, rules.ReadingsPerWord);
        for (const QString &reading : readings) {
            PartialKey key = empty;
            if (!key.Read(symbols, reading, text))
                continue;
            int read = 0;
            for (size_t w : byLength) {
                if (read >= rules.ExtendedWords)
                    break;
                if (w == seed || words[w].Symbols.size() < 2 || !key.Open(words[w].Symbols))
                    continue;
                ++read;
                const auto [fit, fitSymbols] = readingsOf(words[w], key, candidates, 1);
                if (!fit.empty())
                    key.Read(fitSymbols, fit.front(), text);
            }
            const Key completed = key.Completed(text);
            if (std::find(keys.begin(), keys.end(), completed) == keys.end())
                keys.push_back(completed);
        }
    }
    return keys;
}

} // namespace solver
