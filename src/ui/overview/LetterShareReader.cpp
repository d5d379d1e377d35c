#include "ui/overview/LetterShareReader.h"

#include "solver/LetterShares.h"
#include "ui/widgets/Background.h"
#include "ui/window/SuggestionRunner.h"

#include <QMetaObject>

namespace ui {

LetterShareReader::LetterShareReader(QObject *parent) : QObject(parent) {}

LetterShareReader::~LetterShareReader()
{
    // The answer it may still post is dropped with this object.
    if (pending.valid())
        pending.wait();
}

void LetterShareReader::Start(std::shared_ptr<const solver::LanguageData> data)
{
    if (pending.valid() || !data || !data->Model)
        return;
    // The model is never changed once read, so this thread may read it beside any other.
    pending = StartInBackground(this, [this, data] {
        const Shares shares = solver::LetterShares(*data->Model);
        QMetaObject::invokeMethod(this, [this, shares] { emit ready(shares); }, Qt::QueuedConnection);
    });
}

} // namespace ui
