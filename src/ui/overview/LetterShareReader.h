#pragma once

#include <QObject>

#include <array>
#include <future>
#include <memory>

namespace solver {
class LanguageData;
}

namespace ui {

// Works out the letters' shares of Hungarian text (a tenth of a second of
// counting over the 4-gram table) off the interface thread where there are threads, once; the answer
// arrives as a signal on the thread that owns the reader. Deleting it waits for
// the counting.
class LetterShareReader : public QObject {
    Q_OBJECT
public:
    using Shares = std::array<double, 32>;
    explicit LetterShareReader(QObject *parent = nullptr);
    ~LetterShareReader() override;

    // Starts the counting on the data's model; later calls do nothing.
    void Start(std::shared_ptr<const solver::LanguageData> data);
    bool Started() const { return pending.valid(); }

signals:
    void ready(const ui::LetterShareReader::Shares &shares);

private:
    std::shared_future<void> pending;
};

} // namespace ui
