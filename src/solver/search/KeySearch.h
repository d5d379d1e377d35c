#pragma once

#include "solver/search/Annealer.h"
#include "solver/search/Doubt.h"
#include "solver/search/MarkContext.h"
#include "solver/search/ScoredText.h"
#include "solver/Problem.h"

#include <QString>

#include <functional>
#include <vector>

namespace solver {

// What the search reads: the dense 4-gram table (33^4 floats, bits) and a 5-gram source.
struct SearchModel {
    const float *Four = nullptr;
    FiveGramFunction Five;
    // The same 4-gram table packed (see FourGram), where the caller has it: the searches
    // then read it instead, and Four may be null (a cipher without gaps unpacks it then).
    const std::uint8_t *FourPacked = nullptr;
    const std::uint16_t *FourWide = nullptr;   // or packed two bytes an entry
    const float *FourDecode = nullptr;
    // The table for a cipher without gaps (GaplessTable) packed two bytes an entry, where
    // the caller keeps it made; otherwise a cipher without gaps makes it anew.
    const std::uint16_t *GaplessPacked = nullptr;
    const float *GaplessDecode = nullptr;

    FourGram FourGramOf() const { return FourGram{Four, FourPacked, FourDecode, FourWide}; }
};

// Whether a folded word (marks after it allowed) is a word; empty when there is no checker.
using WordJudge = std::function<bool(const QString &)>;

// The words of a list that fit a cipher word, most frequent first (see WordList::Candidates);
// empty when there is no list.
using WordCandidates = std::function<std::vector<QString>(
    const std::vector<int> &pattern, const std::vector<QChar> &known, int limit, const QString &taken)>;

// What the word polish works with, either of them empty where it is missing.
struct WordTools {
    WordJudge Judge;
    WordCandidates Candidates;
};
// Gives the word tools when the polish begins, after the letters are searched: the
// dictionary may load meanwhile, and this may wait for it. Called at most once.
using WordToolsSource = std::function<WordTools()>;

struct SearchParameters {
    AnnealParameters Anneal;
    // Restarts stop early once this many of them have found the best key so far; without gaps
    // fewer do, their longer walks finding the key more often (on the tuning texts three
    // agreeing left the cells right as they were at 250 and 400 cells, for less work).
    int AgreeingRestarts = 4;
    int GaplessAgreeingRestarts = 3;
    // The best distinct keys of the restarts that the 5-gram model ranks again.
    int RerankedKeys = 8;
    // A cipher without gaps: rounds of placing the likeliest gaps under the best key so far
    // and searching again with them, until the gaps stay.
    int GapRounds = 2;
    // Each such round runs this share of the cipher's restarts, from the best key so far,
    // and this share of their steps: from a key mostly right they agree soon.
    double GapRoundRestartShare = 0.25;
    double GapRoundStepShare = 0.5;
    // The first gaps are placed from the best of this many of the best keys under the gapless
    // table, each after GappedFinish, by the score of the text with its gaps.
    int GaplessGappedKeys = 2;
    // The word polish moves uncertain symbols to other letters while that makes more words
    // valid, each new valid word weighing this many bits against the score it costs (at 12
    // a key with two or three letters exchanged among p, f and v kept its wrong words).
    double PolishBitsPerWord = 16;
    // Only symbols below this confidence move in the polish.
    double PolishBelowConfidence = 0.999;
    // Then words the checker does not know are tried as the likeliest words of the list
    // that fit them, the confident letters kept: this many words of the list each.
    int WordCandidatesTried = 10;
    // The spelling check's work, in the speller's spellings: this many per cell, and for a
    // cipher with gaps never less than WordCheckSpellingsAtLeast. With gaps a cipher spends
    // up to about 5,000 (the most at 40 to 60 cells, where wrong keys leave many words
    // unknown), or 20 a cell at 150; wrong keys of a cipher without gaps give the polish many
    // long unknown words full of foldable vowels, up to 500 a cell, seconds of the speller's
    // time, while its right key spends no more than with gaps. Past the budget the polish
    // stops, so its work is fixed by the cipher as the search's is.
    int WordCheckSpellingsPerCell = 40;
    int WordCheckSpellingsAtLeast = 10000;
    // Without gaps the right key spends 6 to 13 a cell (150 to 400 cells of the tuning
    // texts) and the polish seldom mends a wrong one, so the budget is half: at 150 cells
    // the cells right stayed within a tenth of a point, and the calls whose key was wrong
    // got faster.
    int GaplessWordCheckSpellingsPerCell = 20;
    // Last, a symbol holding a full stop or a comma takes the other mark where the words
    // after the marks and the text's end weigh more than the score it costs.
    bool WeighMarks = true;
    MarkWeights Marks;
    DoubtRules Doubt;
};

// The whole search behind Suggest, over any tables, in stages: the candidate keys (the
// previous one and the restarts'), their ranking and finish under the 5-gram model, the
// confidences, the word polish (single letters, then whole words of the list), the marks'
// weighing. The work is fixed by the cipher (EffortFor); the options' time limit is a
// safety net that the answer reports.
Suggestion SearchKey(const Problem &problem, const SearchModel &model, const WordToolsSource &words,
                     const Options &options, const SearchParameters &parameters = {});
// The same with the word tools at hand.
Suggestion SearchKey(const Problem &problem, const SearchModel &model, const WordJudge &judge,
                     const WordCandidates &wordCandidates, const Options &options,
                     const SearchParameters &parameters = {});

} // namespace solver
