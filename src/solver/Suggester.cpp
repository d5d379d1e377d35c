#include "solver/Suggester.h"

#include "solver/search/CipherText.h"
#include "solver/search/KeySearch.h"
#include "solver/LanguageModel.h"
#include "solver/WordChecker.h"
#include "solver/WordList.h"

namespace solver {

Suggestion Suggest(const Problem &problem, const LanguageModel &model, const WordChecker *words,
                   const Options &options)
{
    return Suggest(problem, model, [words] { return words; }, options);
}

Suggestion Suggest(const Problem &problem, const LanguageModel &model,
                   const std::function<const WordChecker *()> &words, const Options &options)
{
    // The search reads the 4-gram table as the model holds it, one byte an entry: the
    // millions of lookups of the restarts, spread over the whole table, wait on memory less
    // than over the 4.7 MB of floats it would unpack to.
    SearchModel search;
    search.FourPacked = model.Packed4();
    search.FourDecode = model.Decode4();
    if (WrittenWithoutGaps(problem)) {
        const LanguageModel::WideTable gapless = model.GaplessTable4();
        search.GaplessPacked = gapless.Index;
        search.GaplessDecode = gapless.Decode;
    }
    search.Five = [&model](int a, int b, int c, int d, int e) { return model.Log5(a, b, c, d, e); };
    const WordToolsSource tools = [&words, &options] {
        WordTools made;
        const WordChecker *checker = words ? words() : nullptr;
        if (checker && checker->IsReady())
            made.Judge = [checker](const QString &word) { return checker->IsWord(word); };
        if (made.Judge && options.Vocabulary)
            made.Candidates = [list = options.Vocabulary](const std::vector<int> &pattern,
                                                          const std::vector<QChar> &known, int limit,
                                                          const QString &taken) {
                return list->Candidates(pattern, known, limit, taken);
            };
        return made;
    };
    return SearchKey(problem, search, tools, options);
}

} // namespace solver
