#include "ui/Fonts.h"

#include <QStringList>

namespace ui {

void InstallFontSubstitutes()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // The order is the preference: a later family serves only where the earlier ones are missing.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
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

QFont PixelFont(QFont base, int pixels, bool bold)
{
    // A pixel size replaces the point size base came with; base is a copy, so the caller's font
    // stays unchanged.
    base.setPixelSize(pixels);
    base.setBold(bold);
    return base;
}

} // namespace ui
