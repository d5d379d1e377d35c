/*
 * Decides whether a folded word can be spelled as a Hungarian word, by trying its accented forms
 * on hunspell. IsWord strips the marks, looks in the memory of earlier answers, and only then lets
 * Impl try the spellings. The speller, the encoder and that memory are shared by all callers, so
 * one lock covers the lookup, the check and the insert. Construction either leaves a speller in
 * place or an Error behind, and IsReady tells which.
 */
#include "solver/WordChecker.h"

#include "board/LetterFold.h"
#include "solver/Alphabet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell.hxx>

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

namespace solver {

namespace {

// Beyond this many foldable vowels only the first ones are varied: 4096 spellings of one
// word is already more than any real word needs.
constexpr int MaxVariedVowels = 12;

} // namespace

struct WordChecker::Impl {
    std::unique_ptr<Hunspell> Speller;
    QString Error;
    mutable std::optional<QStringEncoder> Encoder;   // to the dictionary's encoding
    mutable std::mutex Lock;                 // hunspell keeps state while it checks
    mutable QHash<QString, bool> Known;

    // Must run under Lock, since the encoder and the speller both change while they work. A letter
    // the dictionary's encoding lacks makes the spelling wrong; the encoder is then reset so the
    // error does not carry over to the next word.
    bool Spelled(const QString &word) const
    {
        const QByteArray bytes = (*Encoder)(word);
        if (Encoder->hasError()) {
            Encoder->resetState();
            return false;
        }
        return Speller->spell(std::string(bytes.constData(), size_t(bytes.size())));
    }

    // Counts through the accent choices as a bit mask, bit v standing for the v-th foldable vowel.
    // For "kor" there is one, so the order is "kor", "Kor", "kór", "Kór", ending at the first that
    // is spelled right. The word must not be empty, because its first letter is capitalised;
    // IsWord sees to that.
    bool Check(const QString &word) const
    {
        std::vector<int> vowels;
        for (int k = 0; k < int(word.size()); ++k)
            if (!board::AccentedFormOf(word[k]).isNull() && int(vowels.size()) < MaxVariedVowels)
                vowels.push_back(k);
        const quint32 variants = 1u << vowels.size();
        QString spelling = word;
        for (quint32 mask = 0; mask < variants; ++mask) {
            // Sets every varied vowel anew from word, as spelling still carries the accents of the
            // previous mask.
            for (size_t v = 0; v < vowels.size(); ++v) {
                const int at = vowels[v];
                spelling[at] = (mask >> v) & 1 ? board::AccentedFormOf(word[at]) : word[at];
            }
            if (Spelled(spelling))
                return true;
            QString capital = spelling;
            capital[0] = capital[0].toUpper();
            if (Spelled(capital))
                return true;
        }
        return false;
    }
};

// Only the .aff file is looked for here; the constructor tests both files and so reports a missing
// .dic.
QString WordChecker::DictionaryFolder(const QString &dataFolder)
{
    const QString own = dataFolder.isEmpty() ? QString() : QDir(dataFolder).filePath(QStringLiteral("dict"));
    if (!own.isEmpty() && QFileInfo(QDir(own).filePath(QStringLiteral("hu_HU.aff"))).isFile())
        return own;
    const QString system = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                  QStringLiteral("hunspell/hu_HU.aff"));
    if (!system.isEmpty())
        return QFileInfo(system).absolutePath();
    // Found nowhere: the message names the first place looked in.
    if (!own.isEmpty())
        return own;
    const QStringList places = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    return places.isEmpty() ? QStringLiteral("hunspell") : QDir(places.first()).filePath(QStringLiteral("hunspell"));
}

QString WordChecker::DefaultAffixPath(const QString &dataFolder)
{
    return QDir(DictionaryFolder(dataFolder)).filePath(QStringLiteral("hu_HU.aff"));
}

QString WordChecker::DefaultDictionaryPath(const QString &dataFolder)
{
    return QDir(DictionaryFolder(dataFolder)).filePath(QStringLiteral("hu_HU.dic"));
}

WordChecker::WordChecker(const QString &affixPath, const QString &dictionaryPath) : impl_(new Impl)
{
    // Leaves before Speller is set, so the object stays not ready and Error names the first path
    // that is missing.
    for (const QString &path : {affixPath, dictionaryPath}) {
        if (!QFileInfo(path).isFile()) {
            impl_->Error = QStringLiteral("A helyesírási szótár nem található: %1").arg(path);
            return;
        }
    }
    const QByteArray aff = QFile::encodeName(affixPath);
    const QByteArray dic = QFile::encodeName(dictionaryPath);
    impl_->Speller = std::make_unique<Hunspell>(aff.constData(), dic.constData());
    const QByteArray encoding = QByteArray::fromStdString(impl_->Speller->get_dict_encoding());
    impl_->Encoder.emplace(encoding.constData());
    if (!impl_->Encoder->isValid()) {
        impl_->Error = QStringLiteral("A helyesírási szótár kódolása (%1) nem ismert.")
                           .arg(QString::fromLatin1(encoding));
        // Without an encoder no word can be passed on, so the speller is dropped and IsReady
        // answers false.
        impl_->Speller.reset();
    }
}

// Defined here because unique_ptr needs the complete Impl to delete it.
WordChecker::~WordChecker() = default;

bool WordChecker::IsReady() const { return impl_->Speller != nullptr; }

QString WordChecker::Error() const { return impl_->Error; }

long WordChecker::SpellingsOf(const QString &folded)
{
    int vowels = 0;
    for (QChar letter : folded)
        vowels += board::AccentedFormOf(letter).isNull() ? 0 : 1;
    // Gives twice two to the number of vowels: one vowel makes 4 spellings, three make 16. The cap
    // matches the one in Check, so the count stops at 8192.
    return 2L << std::min(vowels, MaxVariedVowels);
}

bool WordChecker::IsWord(const QString &folded) const
{
    if (!IsReady())
        return false;
    // The stripped word is the key of the memory, so "alma." and "alma" share one answer.
    QString word = folded;
    while (!word.isEmpty() && (word.back() == u'.' || word.back() == u','))
        word.chop(1);
    // Longer than any word: the speller would spend seconds on its compounds for nothing.
    if (word.isEmpty() || word.size() > LongestWordLetters)
        return false;
    // Held until the return, as another thread's insert or clear would invalidate found.
    std::lock_guard<std::mutex> guard(impl_->Lock);
    const auto found = impl_->Known.constFind(word);
    if (found != impl_->Known.constEnd())
        return *found;
    const bool valid = impl_->Check(word);
    // The answers are kept for the words a solve asks again and again; a long session
    // starts the memory afresh rather than growing without end.
    if (impl_->Known.size() >= 200000)
        impl_->Known.clear();
    impl_->Known.insert(word, valid);
    return valid;
}

} // namespace solver
