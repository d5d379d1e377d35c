#include "files/FileLists.h"

#include <QDir>

#include <algorithm>

namespace files {

QStringList FilesWithEnding(const QString &folder, const QString &ending)
{
    QStringList names;
    const QStringList all = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString &name : all)
        if (name.right(4).toLower() == ending)
            names.append(name);
    // The file system's own order is arbitrary; a list the user reads is not.
    SortByName(names);
    return names;
}

namespace {

// The letter with its accents taken off and its case folded: "Á" and "á" read as "a".
QString plainLetters(QStringView text)
{
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            plain.append(c.toCaseFolded());
    return plain;
}

// A name reads as runs of one kind: punctuation and blanks, digits, letters.
// Where two names differ in kind, punctuation comes first, so that "proba.kod"
// stands before "proba1.kod", and digits before letters.
int kindOf(QChar c)
{
    if (c.isDigit())
        return 1;
    if (c.isLetter() || c.isMark())
        return 2;
    return 0;
}

int runEnd(const QString &s, int from)
{
    const int kind = kindOf(s[from]);
    int end = from;
    while (end < s.size() && kindOf(s[end]) == kind)
        ++end;
    return end;
}

// Compares two runs of digits by their value; more leading zeros read later on a tie.
int compareNumbers(QStringView a, QStringView b)
{
    auto strip = [](QStringView v) {
        qsizetype k = 0;
        while (k + 1 < v.size() && v[k] == u'0')
            ++k;
        return v.mid(k);
    };
    const QStringView x = strip(a);
    const QStringView y = strip(b);
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    const int byDigits = x.compare(y);
    if (byDigits != 0)
        return byDigits;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int compareNames(const QString &a, const QString &b)
{
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        const int ie = runEnd(a, i);
        const int je = runEnd(b, j);
        const QStringView x = QStringView(a).mid(i, ie - i);
        const QStringView y = QStringView(b).mid(j, je - j);
        const int kx = kindOf(a[i]);
        const int ky = kindOf(b[j]);
        int c;
        if (kx != ky)
            c = kx < ky ? -1 : 1;
        else if (kx == 1)
            c = compareNumbers(x, y);
        else
            c = plainLetters(x).compare(plainLetters(y));
        if (c != 0)
            return c;
        i = ie;
        j = je;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    return 0;
}

} // namespace

bool NameReadsBefore(const QString &a, const QString &b)
{
    const int c = compareNames(a, b);
    return c != 0 ? c < 0 : a < b;
}

void SortByName(QStringList &names)
{
    std::sort(names.begin(), names.end(), NameReadsBefore);
}

} // namespace files
