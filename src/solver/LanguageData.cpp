#include "solver/LanguageData.h"

#include "solver/StoreWords.h"
#include "solver/UsableCores.h"

#include <QDir>
#include <QStringList>

namespace solver {

const WordChecker *LanguageData::Checker() const
{
    return checker.get().get();
}

Options LanguageData::WithData(Options options) const
{
    if (Words)
        options.Vocabulary = &*Words;
    if (Marks)
        options.Marks = &*Marks;
    return options;
}

QString LanguageData::Shortfall() const
{
    // Without the word list the suggestion is made all the same, only with fewer words to
    // try, and the candidates come from the user's store alone; without the dictionary it
    // is made from the letter model alone.
    QStringList missing;
    if (!WordsError.isEmpty())
        missing << QStringLiteral("A szólista nem tölthető be: %1 A javaslat enélkül "
                                  "készült, szójelöltet csak a megfejtések tára ad.")
                       .arg(WordsError);
    if (!Checker()->IsReady())
        missing << QStringLiteral("%1 A javaslat a szavak helyesírás-ellenőrzése nélkül készült "
                                  "(a magyar szótárt a hunspell-hu csomag adja).")
                       .arg(Checker()->Error());
    return missing.join(u'\n');
}

std::shared_ptr<const LanguageData> LoadLanguageData(const QString &dataFolder,
                                                     const QString &storePath)
{
    auto data = std::make_shared<LanguageData>();
    // Where no thread can be started, the dictionary is read when it is first asked for.
    const std::launch beside = CanStartThreads() ? std::launch::async : std::launch::deferred;
    data->checker = std::async(beside,
                               [affix = WordChecker::DefaultAffixPath(dataFolder),
                                dictionary = WordChecker::DefaultDictionaryPath(dataFolder)] {
                                   return std::shared_ptr<const WordChecker>(
                                       std::make_shared<WordChecker>(affix, dictionary));
                               })
                        .share();
    const QDir folder(dataFolder);
    LoadResult model = LoadLanguageModelFile(folder.filePath(LanguageModelFileName()));
    if (model.Model)
        data->Model = std::move(model.Model);
    else
        data->ModelError = model.Error;
    WordListLoadResult words = LoadWordListFile(folder.filePath(WordListFileName()));
    if (words.List)
        data->Words = std::move(words.List);
    else
        data->WordsError = words.Error;
    MarkWordsLoadResult marks = LoadMarkWordsFile(folder.filePath(MarkWordsFileName()));
    if (marks.Words)
        data->Marks = std::move(marks.Words);
    else
        data->MarksError = marks.Error;
    // Read a line at a time: the store may be far larger than the words it holds. A
    // store that cannot be read only gives no candidates.
    if (!storePath.isEmpty())
        AddStoreWords(storePath, data->StoreWords);
    return data;
}

} // namespace solver
