#pragma once

#include <QFont>

namespace ui {

// The window asks for the Windows families it was designed with. Where they are
// not installed, metric-compatible families stand in, so that letters keep the
// size the cell boxes and labels were made for. Safe to call more than once.
void InstallFontSubstitutes();

// Adds the fonts a program folder brings in its fonts/ folder (the web page's, where the
// system has none to offer), so that the families above and the default one are there.
// Nothing when there is no such folder, as on the desktop.
void AddBundledFonts(const QString &dataFolder);

// "MS Sans Serif" 12 pt bold: the palette letters and the password code.
QFont LabelFont();
// "Times New Roman" 21.75 pt bold: the letters printed into the cell boxes.
QFont CellFont();
// base at a size in pixels, bold or not: the overview's small texts are fitted
// to pixels, not points.
QFont PixelFont(QFont base, int pixels, bool bold = false);

} // namespace ui
