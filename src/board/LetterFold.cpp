/*
 * Lower-cases a character and exchanges five accented vowels for the contest's letters, or back
 * again, by scanning one small table in either direction.
 */
#include "board/LetterFold.h"

#include <array>

namespace board {

namespace {

struct Fold {
    char16_t Accented;
    char16_t Plain;
};

constexpr std::array<Fold, 5> folds = {{
    {u'\u00ed', u'i'},        // í
    {u'\u00f3', u'o'},        // ó
    {u'\u00fa', u'u'},        // ú
    {u'\u0151', u'\u00f6'},   // ő -> ö
    {u'\u0171', u'\u00fc'},   // ű -> ü
}};

} // namespace

QChar FoldToContestLetter(QChar c)
{
    // Lower-casing first lets the table hold small letters only: Í becomes í, then i.
    const QChar lower = c.toLower();
    for (const Fold &f : folds)
        if (lower.unicode() == f.Accented)
            return QChar(f.Plain);
    return lower;
}

QChar AccentedFormOf(QChar folded)
{
    for (const Fold &f : folds)
        if (folded.unicode() == f.Plain)
            return QChar(f.Accented);
    return QChar();
}

} // namespace board
