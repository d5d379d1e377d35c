#include "solver/search/Doubt.h"

#include "solver/search/Gapless.h"
#include "solver/search/WordPolish.h"

#include <algorithm>
#include <optional>
#include <cmath>

namespace solver {

void DoubtSymbols(const CipherText &text, ScoredText<FiveGram> &five, WordPolish *polish,
                  const DoubtRules &rules, const MarkWeights &marks, const MarkWords *markWords,
                  const FourGram *ownGaps, Confidences &confidence)
{
    bool doubtAll = text.CellCount < rules.ShortCells;
    if (!doubtAll && polish && polish->WordCount() > 0)
        doubtAll = polish->AllValidWords(five.Plain()) < rules.ValidWordShare * polish->WordCount();
    const int stop = CodeOfLetter(u'.');
    const int comma = CodeOfLetter(u',');
    // Made on the first letter it weighs: the key does not change while the letters are doubted.
    std::optional<GappedDrops> gapped;
    for (int s : text.Movable) {
        Confidence &c = confidence[size_t(s)];
        const int alternative = c.Best[0].Letter;
        const double drop = alternative >= 0 ? c.Best[0].Drop : INFINITY;
        const bool rare = int(text.Positions[size_t(s)].size()) <= rules.RareOccurrences;
        // What the marks' rules gain when a mark takes the other mark.
        double markGain = 0;
        const int letter = five.LetterOf(s);
        const int otherMark = letter == stop ? comma : letter == comma ? stop : -1;
        if (otherMark >= 0 && std::find(text.FreeLetters.begin(), text.FreeLetters.end(), otherMark)
                                  != text.FreeLetters.end()) {
            const double biasBefore = MarkBias(five.Plain(), marks, markWords);
            five.Try(s, otherMark);
            markGain = MarkBias(five.Plain(), marks, markWords) - biasBefore;
            five.Reject();
        }
        // Only the letter model vouches for a letter that stands in no valid word: the words
        // are already checked once the valid share above is counted, so this asks nothing new.
        bool unvouched = false;
        if (rules.DoubtWithoutWords && !doubtAll && polish && c.Own > rules.Doubtful) {
            const int holding = polish->WordsHolding(s);
            const int invalid = holding - polish->ValidWords(five.Plain(), s, -1);
            unvouched = invalid == holding || (invalid > 0 && invalid >= rules.InvalidWordShare * holding);
        }
        const auto doubtfulIf = [&](bool spellsToo) {
            return doubtAll || unvouched || (rare && drop < (spellsToo ? rules.RareWordStrongBits : rules.RareStrongBits))
                   || (spellsToo && drop < rules.WordStrongBits)
                   // A mark the score put where the marks' own rules want the other one.
                   || markGain > 1e-6;
        };
        // The words are asked only where their answer can lower the confidence; elsewhere
        // they are paid for all the same, so that the budget left to the symbols after this
        // one is what it always was.
        const bool wordsDecide = doubtfulIf(true) != doubtfulIf(false) && c.Own > rules.Doubtful;
        bool spellsToo = false;
        if (alternative >= 0 && polish) {
            const int other = five.SymbolOf(alternative);
            if (wordsDecide) {
                const int before = polish->ValidWords(five.Plain(), s, other);
                five.Try(s, alternative);
                const int after = polish->ValidWords(five.Plain(), s, other);
                five.Reject();
                spellsToo = before > 0 && after >= before;
            } else {
                polish->ChargeWords(five.Plain(), s, other);
                five.Try(s, alternative);
                polish->ChargeWords(five.Plain(), s, other);
                five.Reject();
            }
        }
        bool doubtful = doubtfulIf(spellsToo);
        // Without gaps the words are the search's own cut, placed to suit the letters it
        // holds: an alternative weighed within that cut (as the score above weighs it) reads
        // worse than with gaps of its own. So the likeliest alternatives are weighed again,
        // each with its own gaps, and one closer than the score's own doubt leaves the letter
        // as uncertain as a close alternative does in a text with gaps. (Every letter instead
        // of the likeliest eight caught two wrong letters more on the tuning texts at four
        // times the work.)
        if (ownGaps && !doubtful && c.Own > rules.Doubtful) {
            if (!gapped)
                gapped.emplace(text, five.Letters(), *ownGaps);
            const std::vector<double> drops = gapped->Of(s, c.Likeliest);
            doubtful = !drops.empty() && *std::min_element(drops.begin(), drops.end()) < rules.UncertainBits;
        }
        if (doubtful)
            c.Own = std::min(c.Own, rules.Doubtful);
    }
}

} // namespace solver
