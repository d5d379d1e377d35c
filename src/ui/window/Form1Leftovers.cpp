// At start the leftovers of saves that were cut off are cleared from the work
// folder; those that may not be the program's are only named.
#include "ui/window/Form1.h"

#include "files/Leftovers.h"

#include <QDateTime>
#include <QDir>

namespace ui {

namespace {

// A save writes its temporary file within a moment; one a minute old is no save
// in progress.
constexpr int LeftoverAgeSeconds = 60;

} // namespace

void Form1::ClearSaveLeftovers()
{
    const files::Leftovers found =
        files::CleanLeftovers(workFolder, QDateTime::currentDateTime().addSecs(-LeftoverAgeSeconds));
    QStringList told;
    if (!found.NotRemoved.isEmpty())
        told << QStringLiteral("Ezeket a félbeszakadt mentésekből maradt fájlokat nem sikerült törölni:\n%1")
                    .arg(found.NotRemoved.join(u'\n'));
    if (!found.Unsure.isEmpty())
        told << QStringLiteral("Ezek a fájlok félbeszakadt mentés maradékának látszanak, de nem biztos, "
                               "hogy a program hagyta őket, ezért megvannak még; ha nem kellenek, "
                               "töröld őket:\n%1")
                    .arg(found.Unsure.join(u'\n'));
    if (!told.isEmpty())
        dialogs.Message(told.join(QStringLiteral("\n\n")) + QStringLiteral("\n\n(%1)")
                                                                .arg(QDir::toNativeSeparators(workFolder)),
                        QStringLiteral("Félbeszakadt mentések"));
}

} // namespace ui
