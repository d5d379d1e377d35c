#pragma once

#include "solver/LanguageData.h"
#include "solver/Suggester.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <future>
#include <memory>
#include <optional>

namespace ui {

// Reads the language data in the background and runs the key suggestion off the
// interface thread (on it, from the event loop, where there are no threads). Its
// answers arrive as signals on the thread that owns it; deleting it cancels a running
// search and waits for its thread.
class SuggestionRunner : public QObject {
    Q_OBJECT
public:
    // The data files lie in dataFolder; storePath is the user's solution store.
    SuggestionRunner(const QString &dataFolder, const QString &storePath,
                     QObject *parent = nullptr);
    ~SuggestionRunner() override;

    // Starts reading the data on a thread; later calls do nothing.
    void StartLoading();
    // True from StartLoading until the data has been read.
    bool IsLoading() const { return pending.valid() && !loadedData; }
    // The data once it has been read (dataLoaded was sent), else null.
    std::shared_ptr<const solver::LanguageData> Data() const { return loadedData; }

    // Starts a search of problem; false while another runs. Reads the data first
    // if it is not read yet.
    bool Start(const solver::Problem &problem, const solver::Suggestion *previous);
    // Asks a running search to stop; it then ends with cancelled set.
    void Cancel();
    bool IsRunning() const { return worker.valid(); }

signals:
    void dataLoaded();
    // The search's answer. cancelled: Cancel stopped it; dataError: the letter model
    // could not be read (Hungarian), and the search did not run.
    void finished(const solver::Suggestion &suggestion, bool cancelled, const QString &dataError);

private:
    QString dataFolder;
    QString storePath;
    std::shared_future<std::shared_ptr<const solver::LanguageData>> pending;
    std::shared_ptr<const solver::LanguageData> loadedData;
    std::shared_future<void> worker;
    std::atomic<bool> cancel{false};
};

} // namespace ui
