#pragma once

#include "solver/LanguageModel.h"
#include "solver/MarkWords.h"
#include "solver/Problem.h"
#include "solver/WordChecker.h"
#include "solver/WordList.h"

#include <QString>

#include <future>
#include <memory>
#include <optional>

namespace solver {

// What the key suggestion reads once: the letter model, the word list, the dictionary,
// and the words of the user's own solved texts. Never changed after it is read, so any
// thread may use it.
class LanguageData {
public:
    std::optional<LanguageModel> Model;
    QString ModelError;                 // Hungarian; set when Model is empty
    std::optional<WordList> Words;      // the generated word list, if readable
    QString WordsError;                 // Hungarian; set when Words is empty
    // The words beside the marks; without them the marks' rules and the letters decide.
    std::optional<MarkWords> Marks;
    QString MarksError;                 // Hungarian; set when Marks is empty
    WordList StoreWords;                // the store's words when the data was read

    // The dictionary. It takes about as long to load as a search of the letters, so it
    // loads on a thread of its own beside the rest; this waits until it is there. Never
    // null; a dictionary that could not be read says so (IsReady, Error) and only costs
    // the search its word polish.
    const WordChecker *Checker() const;

    // What the suggestion has to do without, for the user (Hungarian): the word list or
    // the dictionary that could not be read. Empty when nothing is missing. Waits for the
    // dictionary.
    QString Shortfall() const;

    // The options with what of this data the search reads through them: the word list
    // and the marks' words, each where it was read.
    Options WithData(Options options) const;

private:
    friend std::shared_ptr<const LanguageData> LoadLanguageData(const QString &, const QString &);
    std::shared_future<std::shared_ptr<const WordChecker>> checker;
};

// Reads the language data: the model and the word list in dataFolder (the program's
// folder), the dictionary found from it (WordChecker::DictionaryFolder), and the words of
// the solution store at storePath (none when storePath is empty). What cannot be read is
// told in the result, never thrown. The dictionary is still loading when this returns.
std::shared_ptr<const LanguageData> LoadLanguageData(const QString &dataFolder,
                                                     const QString &storePath = QString());

} // namespace solver
