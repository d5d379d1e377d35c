// What the work folder holds that the lists cannot show: at start the leftovers
// of saves that were cut off are cleared (those that may not be the program's are
// only named), and files whose names are not UTF-8 are named.
#include "ui/window/Form1.h"

#include "files/Leftovers.h"
#include "files/OddNames.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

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

void Form1::TellOddNames()
{
    // The lists show such a name as Windows-1250 reads it; only one that reads as
    // the name of another file there cannot be shown, and is told.
    QStringList names;
    for (const QByteArray &name : files::NamesNotInUtf8(workFolder)) {
        const QString shown = files::ShownOddName(name);
        if (toldOddNames.contains(name) || !QFileInfo::exists(PathInWorkFolder(shown)))
            continue;
        toldOddNames.insert(name);
        names << shown;
    }
    if (names.isEmpty())
        return;
    dialogs.Message(QStringLiteral("Ezeknek a fájloknak a nevét a rendszer nem UTF-8 kódolással tárolja "
                                   "(például egy régi windowsos tömörítvényből), és ugyanígy nevű másik "
                                   "fájl is van a mappában, ezért a listákban nem látszanak:\n%1\n\n"
                                   "Nevezd át őket (például a fájlkezelőben), és megjelennek a listában. (%2)")
                        .arg(names.join(u'\n'), QDir::toNativeSeparators(workFolder)),
                    QStringLiteral("Ki nem olvasható fájlnevek"));
}

} // namespace ui
