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
    // The folder of hu_HU.aff and hu_HU.dic: dict/ in the program's data folder when it
    // holds them (the Windows folder brings its own), else the system's hunspell folder
    // among the shared data folders (/usr/share/hunspell on Debian).
    static QString DictionaryFolder(const QString &dataFolder);
    static QString DefaultAffixPath(const QString &dataFolder = QString());
    static QString DefaultDictionaryPath(const QString &dataFolder = QString());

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

    // How many spellings the speller tries before it says a folded word is unknown (each
    // foldable vowel doubles them, and each is tried capitalised too): what a check costs.
    static long SpellingsOf(const QString &folded);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace solver
