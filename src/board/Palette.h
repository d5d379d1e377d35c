#pragma once

#include <QChar>
#include <QString>
#include <array>

namespace board {

// One letter of the 32-letter palette.
struct PaletteLetter {
    int Code;       // Windows-1250 character code: the index of its palette label
    QChar Letter;   // the caption
    int Number;     // 1-based place in the palette: the label's tooltip
    int Left;       // position of the label inside the palette frame, in twips
    int Top;
};

constexpr int PaletteSize = 32;

// The palette in palette-number order (entry k has Number k + 1).
const std::array<PaletteLetter, PaletteSize> &Palette();

// Place (0..31) of the palette letter with this Windows-1250 code, or -1.
int PalettePlaceOfCode(int code);
// The palette letter with this Windows-1250 code, or NoLetter.
QChar PaletteLetterOfCode(int code);
// Place (0..31) of this letter in the palette, or -1 when it has no label.
int PalettePlaceOfLetter(QChar letter);
// The Windows-1250 code of the palette letter (the index of its label), or -1.
int PaletteCodeOfLetter(QChar letter);
// The palette number of a letter as its label's tooltip shows it ("1".."32"),
// or an empty text for a character that has no palette label.
QString PaletteNumberText(QChar letter);

} // namespace board
