#pragma once

#include <QChar>

namespace board {

// The contest writes Hungarian with 30 letters: í, ó, ú, ő and ű stand as i, o, u,
// ö and ü. A typed key and a word from the language data are both brought to
// that alphabet through this one table, so the keyboard, the suggestion and the
// spelling check never disagree on what a letter is.

// Lower case, and an accent the contest drops folded away (í→i, ó→o, ú→u, ő→ö,
// ű→ü). Any other character comes back lower-cased, whether the palette has it
// or not.
QChar FoldToContestLetter(QChar c);

// The accented letter that folds to this one (i→í, o→ó, u→ú, ö→ő, ü→ű), or a
// null QChar for a letter that no accented one folds to.
QChar AccentedFormOf(QChar folded);

} // namespace board
