#pragma once

#include "board/Words.h"

#include <QChar>
#include <QString>

#include <vector>

namespace board {
class Puzzle;
}

namespace solver {

class WordList;

// The candidates for a word, at most limit of them: first the words that agree with every
// suggested letter as well as with the user's letters, then those that agree with the
// user's letters only; within each group the store's words (the user's solved texts) come
// before the word list's, each by frequency. suggested holds the suggestion's (unconfirmed)
// letter of each position of the word, or board::NoLetter. Either list may be missing; a
// word that is not open (every letter the user's) has none.
std::vector<QString> RankCandidates(const board::WordPattern &word, const std::vector<QChar> &suggested,
                                    const WordList *store, const WordList *list, int limit);

// The candidates for the word around the cell.
std::vector<QString> WordCandidatesAt(const board::Puzzle &puzzle, int cell, const WordList *store,
                                      const WordList *list, int limit);

} // namespace solver
