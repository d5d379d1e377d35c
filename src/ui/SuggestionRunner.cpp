#include "ui/SuggestionRunner.h"

#include "solver/StoreWords.h"
#include "ui/Background.h"

#include <QDir>
#include <QMetaObject>
#include <QStringList>

namespace ui {

namespace {

std::shared_ptr<const LanguageData> readLanguageData(const QString &dataFolder,
                                                     const QString &storePath)
{
    auto data = std::make_shared<LanguageData>();
    const QDir folder(dataFolder);
    solver::LoadResult model = solver::LoadLanguageModelFile(folder.filePath(solver::LanguageModelFileName()));
    if (model.Model)
        data->Model = std::move(model.Model);
    else
        data->ModelError = model.Error;
    solver::WordListLoadResult words = solver::LoadWordListFile(folder.filePath(solver::WordListFileName()));
    if (words.List)
        data->Words = std::move(words.List);
    else
        data->WordsError = words.Error;
    // Without the dictionary the search only lacks its word polish.
    data->Checker = std::make_unique<solver::WordChecker>(
        solver::WordChecker::DefaultAffixPath(dataFolder), solver::WordChecker::DefaultDictionaryPath(dataFolder));
    // Read a line at a time on this thread: the store may be far larger than the
    // words it holds. A store that cannot be read only gives no candidates.
    solver::AddStoreWords(storePath, data->StoreWords);
    return data;
}

} // namespace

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
    if (Checker && !Checker->IsReady())
        missing << QStringLiteral("%1 A javaslat a szavak helyesírás-ellenőrzése nélkül készült "
                                  "(a magyar szótárt a hunspell-hu csomag adja).")
                       .arg(Checker->Error());
    return missing.join(u'\n');
}

SuggestionRunner::SuggestionRunner(const QString &dataFolder, const QString &storePath,
                                   QObject *parent)
    : QObject(parent), dataFolder(dataFolder), storePath(storePath)
{
}

SuggestionRunner::~SuggestionRunner()
{
    cancel = true;
    if (worker.valid())
        worker.wait();
    // The reading thread may still run; it touches nothing of this object but the
    // message it posts, which is dropped with the object.
    if (pending.valid())
        pending.wait();
}

void SuggestionRunner::StartLoading()
{
    if (pending.valid())
        return;
    const QString folder = dataFolder;
    const QString store = storePath;
    pending = StartInBackground(this, [this, folder, store] {
                  std::shared_ptr<const LanguageData> data = readLanguageData(folder, store);
                  QMetaObject::invokeMethod(
                      this,
                      [this, data] {
                          loadedData = data;
                          emit dataLoaded();
                      },
                      Qt::QueuedConnection);
                  return data;
              });
}

bool SuggestionRunner::Start(const solver::Problem &problem, const solver::Suggestion *previous)
{
    if (worker.valid())
        return false;
    StartLoading();
    cancel = false;
    std::optional<solver::Suggestion> earlier;
    if (previous)
        earlier = *previous;
    worker = StartInBackground(this, [this, problem, earlier, data = pending] {
        const std::shared_ptr<const LanguageData> language = data.get();
        solver::Suggestion suggestion;
        QString dataError;
        if (!language->Model) {
            dataError = language->ModelError;
        } else if (!cancel) {
            solver::Options options;
            options.Cancel = &cancel;
            if (earlier)
                options.Previous = &*earlier;
            if (language->Words)
                options.Vocabulary = &*language->Words;
            suggestion = solver::Suggest(problem, *language->Model, language->Checker.get(), options);
        }
        const bool cancelled = cancel && dataError.isEmpty();
        QMetaObject::invokeMethod(
            this,
            [this, suggestion, cancelled, dataError] {
                worker.wait();
                worker = {};
                emit finished(suggestion, cancelled, dataError);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void SuggestionRunner::Cancel()
{
    cancel = true;
}

} // namespace ui
