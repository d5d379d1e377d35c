/*
 * Holds the constant table of palette letters and looks entries up by code or by letter. The two
 * place searches scan the table and give a 0-based index or -1; the other lookups call them and
 * turn a miss into their own "none" value.
 */
#include "board/Palette.h"

#include "board/Cell.h"

namespace board {

namespace {

// Thirty letters lie in three rows of ten; the squares overlap by 15 twips.
constexpr PaletteLetter gridLetter(int number, int code, char16_t letter)
{
    // Number is 1-based, so 1 comes off before the column and row are taken: number 18 gives
    // column 7 and row 1, hence Left 2640 and Top 600.
    return PaletteLetter{code, QChar(letter), number, 120 + 360 * ((number - 1) % 10),
                         240 + 360 * ((number - 1) / 10)};
}

// The order must follow Number, because an entry's index is its palette place and Puzzle keeps its
// in-use marks by that place.
const std::array<PaletteLetter, PaletteSize> palette = {{
    gridLetter(1, 97, u'a'),   gridLetter(2, 225, u'\u00e1'), gridLetter(3, 98, u'b'),
    gridLetter(4, 99, u'c'),   gridLetter(5, 100, u'd'),      gridLetter(6, 101, u'e'),
    gridLetter(7, 233, u'\u00e9'), gridLetter(8, 102, u'f'),  gridLetter(9, 103, u'g'),
    gridLetter(10, 104, u'h'), gridLetter(11, 105, u'i'),     gridLetter(12, 106, u'j'),
    gridLetter(13, 107, u'k'), gridLetter(14, 108, u'l'),     gridLetter(15, 109, u'm'),
    gridLetter(16, 110, u'n'), gridLetter(17, 111, u'o'),     gridLetter(18, 246, u'\u00f6'),
    gridLetter(19, 112, u'p'), gridLetter(20, 113, u'q'),     gridLetter(21, 114, u'r'),
    gridLetter(22, 115, u's'), gridLetter(23, 116, u't'),     gridLetter(24, 117, u'u'),
    gridLetter(25, 252, u'\u00fc'), gridLetter(26, 118, u'v'), gridLetter(27, 119, u'w'),
    gridLetter(28, 120, u'x'), gridLetter(29, 121, u'y'),     gridLetter(30, 122, u'z'),
    // The fourth row holds only the two punctuation marks, between the palette's buttons.
    PaletteLetter{46, QChar(u'.'), 31, 1560, 1320},
    PaletteLetter{44, QChar(u','), 32, 1920, 1320},
}};

} // namespace

const std::array<PaletteLetter, PaletteSize> &Palette() { return palette; }

QChar PaletteLetterOfCode(int code)
{
    const int place = PalettePlaceOfCode(code);
    return place < 0 ? NoLetter : palette[size_t(place)].Letter;
}

int PalettePlaceOfCode(int code)
{
    for (int k = 0; k < PaletteSize; ++k)
        if (palette[k].Code == code)
            return k;
    return -1;
}

int PalettePlaceOfLetter(QChar letter)
{
    // The match is exact: an upper-case letter or NoLetter finds nothing, so case must be folded
    // beforehand.
    for (int k = 0; k < PaletteSize; ++k)
        if (palette[k].Letter == letter)
            return k;
    return -1;
}

int PaletteCodeOfLetter(QChar letter)
{
    const int place = PalettePlaceOfLetter(letter);
    return place < 0 ? -1 : palette[place].Code;
}

QString PaletteNumberText(QChar letter)
{
    const int place = PalettePlaceOfLetter(letter);
    // Prints the 1-based Number, not the place: "a" at place 0 gives "1".
    return place < 0 ? QString() : QString::number(palette[place].Number);
}

} // namespace board
