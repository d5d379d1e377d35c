#pragma once

#include "files/WholeFile.h"
#include "solver/WordList.h"

#include <QString>

namespace solver {

// The most distinct words the store gives the word candidates. The user's own
// solved texts of many years hold a few ten thousand; a store far beyond that is
// generated, and its further words would only cost memory.
constexpr int StoreWordLimit = 200000;

// Adds the words of the solution store at storePath to words, one line at a time,
// so the memory taken is that of the distinct words, never that of the store. A
// password cell is stored as "_", which drops its word from the fold. Missing:
// nothing was added; another refusal leaves what was added before it.
files::FileStatus AddStoreWords(const QString &storePath, WordList &words,
                                int maxWords = StoreWordLimit);

// Adds the words of one solution line as the store holds it (decoded): a word with a
// password cell ("_") in it is left out, as when the store is read.
void AddStoreLineWords(const QString &line, WordList &words, int maxWords = StoreWordLimit);

} // namespace solver
