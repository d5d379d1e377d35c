#pragma once

#include <QString>

#include <memory>

namespace solver {

// Spelling over libhunspell and the Hungarian dictionary. A folded word (the contest
// alphabet: no í, ó, ő, ú, ű, lower case) counts as a word when some un-folding of it
// (i→i/í, o→o/ó, ö→ö/ő, u→u/ú, ü→ü/ű), as written or capitalised, is spelled right.
// May be constructed on any thread; IsWord may be called from several threads at once.
class WordChecker {
public:
    static QString DefaultAffixPath();        // /usr/share/hunspell/hu_HU.aff
    static QString DefaultDictionaryPath();   // /usr/share/hunspell/hu_HU.dic

    WordChecker(const QString &affixPath = DefaultAffixPath(),
                const QString &dictionaryPath = DefaultDictionaryPath());
    ~WordChecker();
    WordChecker(const WordChecker &) = delete;
    WordChecker &operator=(const WordChecker &) = delete;

    // False when the dictionary could not be loaded; Error() then says why, in Hungarian.
    bool IsReady() const;
    QString Error() const;

    // Marks after the word ("." ",") are ignored; an empty word or one that is not ready
    // is never a word.
    bool IsWord(const QString &folded) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace solver
