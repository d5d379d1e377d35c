// Saves the key suggestion's test cases as puzzles, for measuring the suggestion the way a
// user meets it: through "titkosiras --suggest FILE", one process a call. Each paragraph of a
// text file is cut at every asked length it reaches and enciphered under a few keys, with its
// word gaps and without, exactly as suggest_bench does in-process; each cipher is written
// through the program's own writer as NAME.kod, the plain text beside it as NAME.txt (UTF-8,
// one line, as --suggest prints a right answer), and one line per cipher into index.tsv.
// Run by bench/suggest_check.sh; not part of ctest.
//
// Usage: make_cipher_files --out FOLDER [--texts FILE] [--lengths 40,60,...] [--keys N]
//   --texts: the paragraphs, one a line ("#" lines are comments); bench/data/check_hu.txt.
//   --lengths: the cipher lengths, in cells (40,60,80,100,150,250,400); a .kod holds 400 at most.
//   --keys: keys per text, length and gap mode (3).
//
// index.tsv: a "# texts N keys K lengths L,M,..." line, then name, text number (from 0), length asked, key
// number, "yes" or "none" for the gaps, and the cells of the cipher, tab-separated.

#include "CipherCases.h"

#include "board/Cell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const auto text = [&](const char *name, const QString &fallback) {
        const int at = int(arguments.indexOf(QLatin1String(name)));
        return at > 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : fallback;
    };
    const QString out = text("--out", QString());
    if (out.isEmpty()) {
        std::fprintf(stderr, "Usage: make_cipher_files --out FOLDER [--texts FILE] [--lengths 40,60] [--keys N]\n");
        return 2;
    }
    const QString textsPath = text("--texts", QStringLiteral(TITKOS_SOURCE_DIR "/bench/data/check_hu.txt"));
    const int keys = text("--keys", QStringLiteral("3")).toInt();
    std::vector<int> lengths;
    for (const QString &item :
         text("--lengths", QStringLiteral("40,60,80,100,150,250,400")).split(u',', Qt::SkipEmptyParts))
        lengths.push_back(item.toInt());
    for (int length : lengths)
        if (length < 1 || length > board::MaxCells) {
            std::fprintf(stderr, "A length must be 1 to %d cells: %d\n", board::MaxCells, length);
            return 2;
        }
    if (keys < 1) {
        std::fprintf(stderr, "At least one key is needed.\n");
        return 2;
    }

    const bench::TextFile read = bench::ReadTexts(textsPath);
    if (!read.Error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(read.Error));
        return 2;
    }
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "The folder cannot be made: %s\n", qPrintable(out));
        return 2;
    }
    const QDir folder(out);
    QStringList asked;
    for (int length : lengths)
        asked << QString::number(length);
    QByteArray index = QStringLiteral("# texts %1 keys %2 lengths %3\n")
                           .arg(read.Texts.size())
                           .arg(keys)
                           .arg(asked.join(u','))
                           .toUtf8();
    int written = 0;
    for (const bool withGaps : {true, false})
        for (const int length : lengths)
            for (size_t t = 0; t < read.Texts.size(); ++t) {
                const std::vector<bench::Cipher> ciphers =
                    bench::KeyedCiphers(read.Texts[t], int(t), length, keys, withGaps, board::MaxCells);
                for (int k = 0; k < int(ciphers.size()); ++k) {
                    const bench::Cipher &cipher = ciphers[size_t(k)];
                    const QString name = bench::CaseName(int(t), length, k, withGaps);
                    const QByteArray truth = (bench::PlainOf(cipher.Problem, cipher.Truth) + u'\n').toUtf8();
                    if (!writeFile(folder.filePath(name + QStringLiteral(".kod")), bench::WorkFileOf(cipher))
                        || !writeFile(folder.filePath(name + QStringLiteral(".txt")), truth)) {
                        std::fprintf(stderr, "Cannot write %s\n", qPrintable(folder.filePath(name)));
                        return 1;
                    }
                    index += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\n")
                                 .arg(name)
                                 .arg(t)
                                 .arg(length)
                                 .arg(k)
                                 .arg(withGaps ? QStringLiteral("yes") : QStringLiteral("none"))
                                 .arg(cipher.Truth.size())
                                 .toUtf8();
                    ++written;
                }
            }
    if (!writeFile(folder.filePath(QStringLiteral("index.tsv")), index)) {
        std::fprintf(stderr, "Cannot write the index into %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%d ciphers from %d texts in %s\n", written, int(read.Texts.size()), qPrintable(out));
    return 0;
}
