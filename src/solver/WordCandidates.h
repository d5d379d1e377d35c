#pragma once

#include <QChar>
#include <QString>

#include <optional>
#include <vector>

namespace board {
class Puzzle;
}

namespace solver {

class WordList;

// The word that holds a cell, as the word candidates see it.
struct CandidateWord {
    std::vector<int> Pattern;             // the cipher symbol of each position
    std::vector<QChar> UserLetters;       // the user's letter of each position, or board::NoLetter
    std::vector<QChar> SuggestedLetters;  // the suggestion's (unconfirmed) letter, or board::NoLetter
    QString Taken;                        // the user's letters of symbols outside the word
};

// The word around cell (from the cell after the last gap before it up to the next gap);
// nothing when the cell is off the board or the user has given every letter of the word.
std::optional<CandidateWord> CandidateWordAt(const board::Puzzle &puzzle, int cell);

// The candidates for a word, at most limit of them: first the words that agree with every
// suggested letter as well as with the user's letters, then those that agree with the
// user's letters only; within each group the store's words (the user's solved texts) come
// before the word list's, each by frequency. Either list may be missing.
std::vector<QString> RankCandidates(const CandidateWord &word, const WordList *store, const WordList *list,
                                    int limit);

// The candidates for the word around the puzzle's selected cell.
std::vector<QString> WordCandidatesOfSelection(const board::Puzzle &puzzle, const WordList *store,
                                               const WordList *list, int limit);

} // namespace solver
