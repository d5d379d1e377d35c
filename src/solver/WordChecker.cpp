#include "solver/WordChecker.h"

namespace solver {

// Being written: the hunspell binding follows.
struct WordChecker::Impl {};
QString WordChecker::DefaultAffixPath() { return QStringLiteral("/usr/share/hunspell/hu_HU.aff"); }
QString WordChecker::DefaultDictionaryPath() { return QStringLiteral("/usr/share/hunspell/hu_HU.dic"); }
WordChecker::WordChecker(const QString &, const QString &) : impl_(new Impl) {}
WordChecker::~WordChecker() = default;
bool WordChecker::IsReady() const { return false; }
QString WordChecker::Error() const { return QStringLiteral("A helyesírás-ellenőrző még nem készült el."); }
bool WordChecker::IsWord(const QString &) const { return false; }

} // namespace solver
