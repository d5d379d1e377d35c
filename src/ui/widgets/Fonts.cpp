/*
 * Registers font substitutes and bundled font files with Qt for the whole program. The font makers
 * only name a family, which Qt matches against what is registered when the font is used.
 */
#include "ui/widgets/Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QStringList>

namespace ui {

void InstallFontSubstitutes()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

void AddBundledFonts(const QString &dataFolder)
{
    const QDir fonts(QDir(dataFolder).filePath(QStringLiteral("fonts")));
    // Sorted by name, so the files are added in the same order each run; a missing folder gives an
    // empty list.
    for (const QString &name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
}

QFont LabelFont()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(12);
    f.setBold(true);
    return f;
}

QFont CellFont()
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(21.75);
    f.setBold(true);
    return f;
}

// base is a copy, so the caller's font stays as it was; the pixel size replaces its point size.
QFont PixelFont(QFont base, int pixels, bool bold)
{
    base.setPixelSize(pixels);
    base.setBold(bold);
    return base;
}

} // namespace ui
