#pragma once

#include "solver/search/Confidence.h"
#include "solver/search/KeySearch.h"
#include "solver/WordChecker.h"

#include <QHash>
#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace solver {

// The word polish: the words of the text, which symbols they hold, and whether the
// checker knows them under the current key.
class WordPolish {
public:
    // checkBudget bounds the spelling check's work, counted in the speller's spellings; once it is spent, a word
    // not checked before counts as no word, so the polish stops where it would have run on.
    // Every word looked up is charged, also one whose answer turned out not to be needed
    // and was never asked (ChargeWords): what the checker is asked stays within the budget,
    // and the budget runs out at the same word whichever answers were needed.
    WordPolish(const CipherText &text, const WordJudge &judge, long checkBudget = -1)
        : text_(text), judge_(judge), budget_(checkBudget)
    {
        const int size = int(text.Sequence.size());
        int start = -1;
        for (int p = text.FirstScored() - 1; p < size; ++p) {
            if (text.Sequence[size_t(p)] == GapCode) {
                if (start >= 0)
                    words_.push_back({start, p});
                start = p + 1;
            }
        }
        for (size_t w = 0; w < words_.size(); ++w)
            for (int p = words_[w].first; p < words_[w].second; ++p) {
                auto &list = wordsOfSymbol_[text.Sequence[size_t(p)]];
                if (list.empty() || list.back() != int(w))
                    list.push_back(int(w));
            }
        seen_.assign(words_.size(), 0);
    }

    // How many of the words holding either symbol are words under the plaintext.
    int ValidWords(const std::vector<std::uint8_t> &plain, int a, int b)
    {
        int valid = 0;
        forWordsOf(a, b, [&](int w) { valid += isWord(plain, w) ? 1 : 0; });
        return valid;
    }

    // What is known of some words without asking the checker: how many are words, and how
    // many are paid for but not yet asked (each may be one or not).
    struct WordsKnown {
        int Valid = 0;
        int Open = 0;
    };
    // Spends on the words holding either symbol what ValidWords would, without asking the
    // checker yet: for a caller that may not need the count. The budget runs out where it
    // would have and the words are remembered as checked, so what follows sees the same
    // answers; a word is only given to the checker once an answer needs it.
    WordsKnown ChargeWords(const std::vector<std::uint8_t> &plain, int a, int b)
    {
        WordsKnown known;
        forWordsOf(a, b, [&](int w) {
            const Known k = lookUp(plain, w, false);
            known.Valid += k == Known::Yes ? 1 : 0;
            known.Open += k == Known::Charged ? 1 : 0;
        });
        return known;
    }

    int AllValidWords(const std::vector<std::uint8_t> &plain)
    {
        int valid = 0;
        for (size_t w = 0; w < words_.size(); ++w)
            valid += isWord(plain, int(w)) ? 1 : 0;
        return valid;
    }
    int WordCount() const { return int(words_.size()); }
    // Whether the polish weighs a word at all: the speller takes tens of milliseconds over
    // the compounds of a run of 30 letters, hundreds of which a cipher without gaps offers
    // under its wrong keys, while the words of running text that a letter could still make
    // valid are far shorter. (One cell more for the mark after it.)
    static constexpr int LongestWeighedWord = 24;
    bool CanBeWord(int w) const
    {
        return words_[size_t(w)].second - words_[size_t(w)].first <= LongestWeighedWord + 1;
    }
    // How many words were given to the spelling check.
    int Checks() const { return checks_; }
    // What the checks have cost, in the speller's spellings (WordChecker::SpellingsOf); the
    // budget's charge may be more (see the constructor).
    long CheckWork() const { return asked_; }
    // Whether the budget is spent: what follows sees only the words checked so far.
    bool BudgetSpent() const { return budget_ >= 0 && spent_ >= budget_; }
    bool IsValid(const std::vector<std::uint8_t> &plain, int w) { return isWord(plain, w); }
    // The cipher symbols of a word, in order.
    std::vector<int> Pattern(int w) const
    {
        std::vector<int> pattern;
        for (int p = words_[size_t(w)].first; p < words_[size_t(w)].second; ++p)
            pattern.push_back(text_.Sequence[size_t(p)]);
        return pattern;
    }

private:
    static bool isMark(QChar c) { return c == u'.' || c == u','; }

    // Each word holding either symbol, once.
    template <class Visit>
    void forWordsOf(int a, int b, Visit visit)
    {
        stamp_++;
        for (int symbol : {a, b}) {
            if (symbol < 0)
                continue;
            for (int w : wordsOfSymbol_[size_t(symbol)]) {
                if (seen_[size_t(w)] == stamp_)
                    continue;
                seen_[size_t(w)] = stamp_;
                visit(w);
            }
        }
    }

    // What a word is known as: a word, no word, or paid for and not yet asked.
    enum class Known : std::int8_t { No, Yes, Charged };

    bool isWord(const std::vector<std::uint8_t> &plain, int w) { return lookUp(plain, w, true) == Known::Yes; }

    // What word w is under the plaintext; with answer false the checker is not asked, and a
    // word not known yet is paid for and answered as Charged.
    Known lookUp(const std::vector<std::uint8_t> &plain, int w, bool answer)
    {
        // A run of cells longer than that (a cipher without gaps is one such run) counts as
        // no word.
        if (!CanBeWord(w))
            return Known::No;
        QString word;
        for (int p = words_[size_t(w)].first; p < words_[size_t(w)].second; ++p) {
            const QChar letter = LetterOfCode(plain[size_t(p)]);
            // A mark stands only at a word's end; a run with one inside is no word, and
            // the speller would take a tenth of a second over its compounds to say so.
            if (!word.isEmpty() && isMark(word.back()) && !isMark(letter))
                return Known::No;
            word += letter;
        }
        auto found = cache_.find(word);
        if (found != cache_.end()) {
            if (*found == Known::Charged && answer)
                *found = ask(word);
            return *found;
        }
        if (BudgetSpent())
            return Known::No;
        spent_ += WordChecker::SpellingsOf(word);
        const Known known = answer ? ask(word) : Known::Charged;
        cache_.insert(word, known);
        return known;
    }

    Known ask(const QString &word)
    {
        ++checks_;
        asked_ += WordChecker::SpellingsOf(word);
        return judge_(word) ? Known::Yes : Known::No;
    }

    const CipherText &text_;
    const WordJudge &judge_;
    std::vector<std::pair<int, int>> words_;   // [first, end) positions in the sequence
    std::array<std::vector<int>, board::SymbolCount> wordsOfSymbol_;
    std::vector<unsigned> seen_;
    unsigned stamp_ = 0;
    int checks_ = 0;
    long budget_ = -1;
    long spent_ = 0;   // what the budget is charged: every word looked up, asked or not
    long asked_ = 0;   // what the checker was asked
    QHash<QString, Known> cache_;
};

// One round of word candidates: every word the checker does not know is replaced in turn
// by the likeliest words of the list that fit it (the fixed and confident letters kept),
// and the change that gains most (valid words weighed against score) is made. False when
// nothing gains.
bool CandidateRound(const CipherText &text, ScoredText<FiveGram> &five, WordPolish &polish,
                    const WordCandidates &wordCandidates,
                    const Confidences &confidence,
                    const SearchParameters &parameters, double floor);

} // namespace solver
