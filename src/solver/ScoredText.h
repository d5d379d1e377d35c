#pragma once

#include "solver/CipherText.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace solver {

// The dense 4-gram table as floats, indexed ((a*33 + b)*33 + c)*33 + d.
struct FourGram {
    static constexpr int Order = 4;
    static constexpr bool Prefetched = true;
    const float *Table = nullptr;
    const float *Entry(const std::uint8_t *end) const
    {
        return Table + ((int(end[-3]) * AlphabetSize + end[-2]) * AlphabetSize + end[-1]) * AlphabetSize + end[0];
    }
    float operator()(const std::uint8_t *end) const { return *Entry(end); }
};

// Any 5-gram source: log2 P(e | a b c d).
using FiveGramFunction = std::function<float(int, int, int, int, int)>;
struct FiveGram {
    static constexpr int Order = 5;
    static constexpr bool Prefetched = false;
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
        : text_(text), ngram_(ngram), plain_(text.Sequence), scores_(text.Sequence.size(), 0.f),
          stamps_(text.Sequence.size(), 0)
    {
        letterOf_.fill(-1);
        symbolOf_.fill(-1);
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
        ++stamp_;
        touched_.clear();
        collect(symbol);
        if (trialOther_ >= 0)
            collect(trialOther_);
        for (int p : text_.Positions[size_t(symbol)])
            plain_[size_t(p)] = std::uint8_t(letter);
        if (trialOther_ >= 0)
            for (int p : text_.Positions[size_t(trialOther_)])
                plain_[size_t(p)] = std::uint8_t(oldLetter);
        double delta = 0;
        trialScores_.resize(touched_.size());
        // The table is megabytes and its entries are wanted at random: asking for them all
        // first lets their fetches from memory overlap.
#if defined(__GNUC__) || defined(__clang__)
        if constexpr (Ngram::Prefetched)
            for (int q : touched_)
                __builtin_prefetch(ngram_.Entry(&plain_[size_t(q)]));
#endif
        for (size_t k = 0; k < touched_.size(); ++k) {
            const int q = touched_[k];
            trialScores_[k] = ngram_(&plain_[size_t(q)]);
            delta += double(trialScores_[k]) - scores_[size_t(q)];
        }
        trialDelta_ = delta;
        return delta;
    }

    void Accept()
    {
        const int oldLetter = letterOf_[size_t(trialSymbol_)];
        for (size_t k = 0; k < touched_.size(); ++k)
            scores_[size_t(touched_[k])] = trialScores_[k];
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
    void collect(int symbol)
    {
        const int last = int(plain_.size()) - 1;
        for (int p : text_.Positions[size_t(symbol)]) {
            const int end = std::min(p + Ngram::Order - 1, last);
            for (int q = p; q <= end; ++q) {
                if (stamps_[size_t(q)] != stamp_) {
                    stamps_[size_t(q)] = stamp_;
                    touched_.push_back(q);
                }
            }
        }
    }

    const CipherText &text_;
    Ngram ngram_;
    std::vector<std::uint8_t> plain_;
    std::vector<float> scores_;
    std::vector<unsigned> stamps_;
    unsigned stamp_ = 0;
    std::vector<int> touched_;
    std::vector<float> trialScores_;
    Key letterOf_;
    std::array<std::int8_t, LetterCount> symbolOf_;   // the cipher symbol holding each letter, or -1
    double total_ = 0;
    double trialDelta_ = 0;
    int trialSymbol_ = -1, trialLetter_ = -1, trialOther_ = -1;
};

} // namespace solver
