#include "CipherCases.h"

#include "board/Puzzle.h"
#include "files/WorkFile.h"
#include "solver/Alphabet.h"

#include <QFile>
#include <QStringList>

#include <array>
#include <utility>

namespace bench {

Cells CellsOf(const QString &folded)
{
    Cells cells;
    bool gap = false;
    for (QChar c : folded) {
        if (c == u' ') {
            gap = true;
            continue;
        }
        const int letter = solver::CodeOfLetter(c);
        if (letter < 0)
            continue;
        cells.Letters.push_back(letter);
        cells.GapBefore.push_back(gap);
        gap = false;
    }
    return cells;
}

TextFile ReadTexts(const QString &path)
{
    TextFile read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.Error = QStringLiteral("The texts are missing: %1").arg(path);
        return read;
    }
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        if (!line.startsWith(u'#'))
            read.Texts.push_back(CellsOf(solver::FoldToContest(line)));
    return read;
}

std::optional<Cells> CutTo(const Cells &text, int length)
{
    if (int(text.Letters.size()) < length)
        return std::nullopt;
    const int size = int(text.Letters.size());
    const auto endsWord = [&](int end) { return end == size || text.GapBefore[size_t(end)]; };
    int end = length;
    while (end > 0 && !endsWord(end))
        --end;
    if (end == 0)
        end = length;
    // A contest's cipher ends where a sentence does when one ends near its length: the
    // marks' rules read its last mark as a full stop.
    const int stop = solver::CodeOfLetter(u'.');
    for (int at = end; at * 5 >= length * 4; --at)
        if (endsWord(at) && text.Letters[size_t(at - 1)] == stop) {
            end = at;
            break;
        }
    Cells cut;
    cut.Letters.assign(text.Letters.begin(), text.Letters.begin() + end);
    cut.GapBefore.assign(text.GapBefore.begin(), text.GapBefore.begin() + end);
    return cut;
}

Cipher Encipher(const Cells &cells, quint64 keySeed, bool withGaps)
{
    std::array<int, 32> key;
    for (int i = 0; i < 32; ++i)
        key[size_t(i)] = i;
    quint64 state = keySeed * 0x9E3779B97F4A7C15ull + 12345;
    for (int i = 31; i > 0; --i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        std::swap(key[size_t(i)], key[size_t((state >> 33) % quint64(i + 1))]);
    }
    Cipher cipher;
    for (size_t i = 0; i < cells.Letters.size(); ++i) {
        cipher.Truth.push_back(cells.Letters[i]);
        cipher.Problem.Symbols.push_back(key[size_t(cells.Letters[i])]);
        cipher.Problem.GapBefore.push_back(withGaps && cells.GapBefore[i]);
    }
    return cipher;
}

QString PlainOf(const solver::Problem &problem, const std::vector<int> &letters)
{
    QString line;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (i > 0 && problem.GapBefore[i])
            line += u' ';
        line += solver::LetterOfCode(letters[i]);
    }
    return line;
}

QByteArray WorkFileOf(const Cipher &cipher)
{
    board::Puzzle puzzle;
    for (size_t i = 0; i < cipher.Problem.Symbols.size(); ++i)
        puzzle.AppendCell(cipher.Problem.Symbols[i], cipher.Problem.GapBefore[i]);
    return files::FormatWorkFile(puzzle);
}

} // namespace bench
