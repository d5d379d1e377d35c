/*
 * Two background jobs are linked by a shared future: one reads the language data, the other
 * searches and waits on its copy of that future. A search can therefore be asked for before the
 * data is there. Both jobs hand their results back by queued calls, so loadedData and worker
 * change only on the owner's thread; during a search the atomic cancel flag is what both sides
 * touch.
 */
#include "ui/window/SuggestionRunner.h"

#include "ui/widgets/Background.h"

#include <QMetaObject>

namespace ui {

SuggestionRunner::SuggestionRunner(const QString &dataFolder, const QString &storePath,
                                   QObject *parent)
    : QObject(parent), dataFolder(dataFolder), storePath(storePath)
{
}

SuggestionRunner::~SuggestionRunner()
{
    // Set before the wait, which would otherwise last for the whole search.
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
                  std::shared_ptr<const solver::LanguageData> data = solver::LoadLanguageData(folder, store);
                  // The data counts as read once the dictionary is there too.
                  data->Checker();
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
    // A copy, because the search outlives this call and options.Previous will point into the job's
    // own captures.
    std::optional<solver::Suggestion> earlier;
    if (previous)
        earlier = *previous;
    worker = StartInBackground(this, [this, problem, earlier, data = pending] {
        const std::shared_ptr<const solver::LanguageData> language = data.get();
        solver::Suggestion suggestion;
        QString dataError;
        if (!language->Model) {
            dataError = language->ModelError;
        } else if (!cancel) {
            solver::Options options = language->WithData({});
            options.Cancel = &cancel;
            if (earlier)
                options.Previous = &*earlier;
            suggestion = solver::Suggest(problem, *language->Model, language->Checker(), options);
        }
        // A data error wins over a cancel, so finished never reports both.
        const bool cancelled = cancel && dataError.isEmpty();
        QMetaObject::invokeMethod(
            this,
            [this, suggestion, cancelled, dataError] {
                // The job posts this call before it has quite ended. Clearing worker ahead of the
                // signal lets a slot of finished call Start again.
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
