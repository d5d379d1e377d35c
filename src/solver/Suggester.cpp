#include "solver/Suggester.h"

#include "solver/KeySearch.h"
#include "solver/LanguageModel.h"
#include "solver/WordChecker.h"
#include "solver/WordList.h"

#include <algorithm>

namespace solver {

Suggestion Suggest(const Problem &problem, const LanguageModel &model, const WordChecker *words,
                   const Options &options)
{
    // The search reads the 4-gram table as the model holds it, one byte an entry: the
    // millions of lookups of the restarts, spread over the whole table, wait on memory less
    // than over the 4.7 MB of floats it would unpack to.
    SearchModel search;
    search.FourPacked = model.Packed4();
    search.FourDecode = model.Decode4();
    if (problem.GapBefore.size() > 1
        && std::none_of(problem.GapBefore.begin() + 1, problem.GapBefore.end(), [](bool gap) { return gap; })) {
        const LanguageModel::WideTable gapless = model.GaplessTable4();
        search.GaplessPacked = gapless.Index;
        search.GaplessDecode = gapless.Decode;
    }
    search.Five = [&model](int a, int b, int c, int d, int e) { return model.Log5(a, b, c, d, e); };
    WordJudge judge;
    if (words && words->IsReady())
        judge = [words](const QString &word) { return words->IsWord(word); };
    WordCandidates candidates;
    if (judge && options.Vocabulary)
        candidates = [list = options.Vocabulary](const std::vector<int> &pattern, const std::vector<QChar> &known,
                                                 int limit, const QString &taken) {
            return list->Candidates(pattern, known, limit, taken);
        };
    return SearchKey(problem, search, judge, candidates, options);
}

} // namespace solver
