#pragma once

#include "solver/search/CipherText.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace solver {

// The dense 4-gram table, indexed ((a*33 + b)*33 + c)*33 + d: as floats, or packed as one
// byte an entry with the 256 floats the bytes stand for. Both give the same values; the
// packed form is a quarter of the size, and the restarts' lookups, spread over the whole
// table and most of them missing the cache, wait on memory less for it.
// A table of more than 256 values (the gapless one) packs as two bytes an entry the same way.
struct FourGram {
    static constexpr int Order = 4;
    const float *Table = nullptr;
    const std::uint8_t *Packed = nullptr;   // when set, Decode[Packed[index]] replaces Table
    const float *Decode = nullptr;
    const std::uint16_t *Wide = nullptr;    // when set, Decode[Wide[index]] replaces Table
    float operator()(const std::uint8_t *end) const
    {
        return At(((int(end[-3]) * AlphabetSize + end[-2]) * AlphabetSize + end[-1]) * AlphabetSize + end[0]);
    }
    float At(int index) const { return Packed ? Decode[Packed[index]] : Wide ? Decode[Wide[index]] : Table[index]; }
};

// Any 5-gram source: log2 P(e | a b c d).
using FiveGramFunction = std::function<float(int, int, int, int, int)>;
struct FiveGram {
    static constexpr int Order = 5;
    const FiveGramFunction *Function = nullptr;
    float operator()(const std::uint8_t *end) const
    {
        return (*Function)(end[-4], end[-3], end[-2], end[-1], end[0]);
    }
};

// A key: the letter of each cipher symbol, -1 where the symbol has none.
using Key = std::array<std::int8_t, board::SymbolCount>;

// The plaintext of a cipher text under a key and its score, kept per n-gram so that a
// change of one or two symbols' letters re-scores only the n-grams it touches.
template <class Ngram>
class ScoredText {
public:
    ScoredText(const CipherText &text, Ngram ngram)
        : text_(text), ngram_(ngram), plain_(text.Sequence), scores_(text.Sequence.size(), 0.f)
    {
        letterOf_.fill(-1);
        symbolOf_.fill(-1);
        layWindows();
    }

    void SetKey(const Key &key)
    {
        letterOf_ = key;
        symbolOf_.fill(-1);
        for (int s = 0; s < board::SymbolCount; ++s)
            if (key[size_t(s)] >= 0)
                symbolOf_[size_t(key[size_t(s)])] = std::int8_t(s);
        for (int s : text_.Occurring)
            for (int p : text_.Positions[size_t(s)])
                plain_[size_t(p)] = std::uint8_t(key[size_t(s)]);
        total_ = 0;
        for (size_t q = size_t(text_.FirstScored()); q < plain_.size(); ++q) {
            scores_[q] = ngram_(&plain_[q]);
            total_ += scores_[q];
        }
    }

    const Key &Letters() const { return letterOf_; }
    int LetterOf(int symbol) const { return letterOf_[size_t(symbol)]; }
    int SymbolOf(int letter) const { return symbolOf_[size_t(letter)]; }
    double Total() const { return total_; }
    const std::vector<std::uint8_t> &Plain() const { return plain_; }

    // Gives the letter to the symbol for a trial (swapping letters with the symbol that
    // holds it, if any) and returns the score change. Accept() or Reject() must follow.
    double Try(int symbol, int letter)
    {
        trialSymbol_ = symbol;
        trialLetter_ = letter;
        trialOther_ = symbolOf_[size_t(letter)];
        const int oldLetter = letterOf_[size_t(symbol)];
        for (int p : text_.Positions[size_t(symbol)])
            plain_[size_t(p)] = std::uint8_t(letter);
        if (trialOther_ >= 0)
            for (int p : text_.Positions[size_t(trialOther_)])
                plain_[size_t(p)] = std::uint8_t(oldLetter);
        // The n-grams the symbol ends, then those the other symbol ends that the first does
        // not, each in text order: the order the sum has always been taken in, so that the
        // score is the same to the last bit.
        double delta = 0;
        int *touched = touched_.data();
        float *trial = trialScores_.data();
        const int *first = windows_.data() + windowStart_[size_t(symbol)];
        const int *firstEnd = windows_.data() + windowStart_[size_t(symbol) + 1];
        for (const int *w = first; w != firstEnd; ++w) {
            const int q = *w;
            const float score = ngram_(&plain_[size_t(q)]);
            *touched++ = q;
            *trial++ = score;
            delta += double(score) - scores_[size_t(q)];
        }
        if (trialOther_ >= 0) {
            const std::uint32_t ownBit = std::uint32_t(1) << symbol;
            const int *second = windows_.data() + windowStart_[size_t(trialOther_)];
            const int *secondEnd = windows_.data() + windowStart_[size_t(trialOther_) + 1];
            for (const int *w = second; w != secondEnd; ++w) {
                const int q = *w;
                if (holders_[size_t(q)] & ownBit)
                    continue;
                const float score = ngram_(&plain_[size_t(q)]);
                *touched++ = q;
                *trial++ = score;
                delta += double(score) - scores_[size_t(q)];
            }
        }
        touchedCount_ = int(touched - touched_.data());
        trialDelta_ = delta;
        return delta;
    }

    void Accept()
    {
        const int oldLetter = letterOf_[size_t(trialSymbol_)];
        for (int k = 0; k < touchedCount_; ++k)
            scores_[size_t(touched_[size_t(k)])] = trialScores_[size_t(k)];
        total_ += trialDelta_;
        letterOf_[size_t(trialSymbol_)] = std::int8_t(trialLetter_);
        symbolOf_[size_t(trialLetter_)] = std::int8_t(trialSymbol_);
        if (trialOther_ >= 0) {
            letterOf_[size_t(trialOther_)] = std::int8_t(oldLetter);
            symbolOf_[size_t(oldLetter)] = std::int8_t(trialOther_);
        } else if (oldLetter >= 0) {
            symbolOf_[size_t(oldLetter)] = -1;
        }
    }

    void Reject()
    {
        const int oldLetter = letterOf_[size_t(trialSymbol_)];
        for (int p : text_.Positions[size_t(trialSymbol_)])
            plain_[size_t(p)] = std::uint8_t(oldLetter);
        if (trialOther_ >= 0)
            for (int p : text_.Positions[size_t(trialOther_)])
                plain_[size_t(p)] = std::uint8_t(trialLetter_);
    }

private:
    // Where each symbol's letter is read: the n-grams ending at its cells and at the next
    // Order - 1 positions, ascending and each once, and for every position the symbols its
    // n-gram reads. A trial walks these lists instead of gathering them anew each time.
    void layWindows()
    {
        const int last = int(plain_.size()) - 1;
        holders_.assign(plain_.size(), 0);
        windowStart_.fill(0);
        size_t widest = 0;
        for (int s = 0; s < board::SymbolCount; ++s) {
            windowStart_[size_t(s)] = int(windows_.size());
            int unlisted = 0;   // the symbol's n-grams before this one are listed already
            for (int p : text_.Positions[size_t(s)]) {
                const int end = std::min(p + Ngram::Order - 1, last);
                for (int q = std::max(p, unlisted); q <= end; ++q) {
                    windows_.push_back(q);
                    holders_[size_t(q)] |= std::uint32_t(1) << s;
                }
                unlisted = std::max(unlisted, end + 1);
            }
            widest = std::max(widest, windows_.size() - size_t(windowStart_[size_t(s)]));
        }
        windowStart_[board::SymbolCount] = int(windows_.size());
        touched_.resize(2 * widest);
        trialScores_.resize(2 * widest);
    }

    const CipherText &text_;
    Ngram ngram_;
    std::vector<std::uint8_t> plain_;
    std::vector<float> scores_;
    std::vector<int> windows_;                                // each symbol's n-gram ends
    std::array<int, board::SymbolCount + 1> windowStart_{};  // where each symbol's ends begin in windows_
    std::vector<std::uint32_t> holders_;                      // per position: the symbols its n-gram reads
    std::vector<int> touched_;                                // the trial's n-gram ends
    std::vector<float> trialScores_;                          // and their new scores
    int touchedCount_ = 0;
    Key letterOf_;
    std::array<std::int8_t, LetterCount> symbolOf_;   // the cipher symbol holding each letter, or -1
    double total_ = 0;
    double trialDelta_ = 0;
    int trialSymbol_ = -1, trialLetter_ = -1, trialOther_ = -1;
};

} // namespace solver
