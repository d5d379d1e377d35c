/*
 * Turns paragraphs into reproducible ciphers with known answers. ReadTexts folds each paragraph
 * and reads it through CellsOf; KeyedCiphers then cuts it once with CutTo and enciphers that cut
 * under several seeded keys. The plain letters travel beside the symbols as Truth, cell for cell,
 * and PlainOf and WorkFileOf turn the results into text and a saved puzzle.
 */
#include "CipherCases.h"

#include "board/Puzzle.h"
#include "files/WorkFile.h"
#include "solver/Alphabet.h"

#include <QFile>
#include <QStringList>

#include <array>
#include <utility>

namespace bench {

// A gap stays pending across characters that are left out, so it reaches the next real letter. A
// leading blank marks the first cell too, which PlainOf ignores.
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
    // A line without a usable letter still takes a place as an empty text. Places feed KeySeed, so
    // inserting a paragraph changes the keys of those after it.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        if (!line.startsWith(u'#'))
            read.Texts.push_back(CellsOf(solver::FoldToContest(line)));
    return read;
}

// Positions here count the cells kept, so end is also the index of the first cell dropped. length
// must be at least 1, since the code reads the cell at end - 1.
std::optional<Cells> CutTo(const Cells &text, int length, int limit)
{
    if (int(text.Letters.size()) < length)
        return std::nullopt;
    const int size = int(text.Letters.size());
    // The size test comes first, as GapBefore has no element at end == size.
    const auto endsWord = [&](int end) { return end == size || text.GapBefore[size_t(end)]; };
    const int stop = solver::CodeOfLetter(u'.');
    const int comma = solver::CodeOfLetter(u',');
    const auto endsSentence = [&](int end) { return endsWord(end) && text.Letters[size_t(end - 1)] == stop; };
    int end = length;
    while (end > 0 && !endsWord(end))
        --end;
    // The first word alone is longer than length, so it is cut inside the word.
    if (end == 0)
        end = length;
    // A contest's cipher ends with a sentence: the last sentence end in the last fifth of
    // the length, else the first in the fifth beyond it; failing both, a cut after a word
    // but never after a comma, which no cipher ends with.
    int sentenceEnd = 0;
    // Fifths are compared by multiplying, which avoids rounding: for length 100 this looks from at
    // most 100 down to 80, and the next loop from 101 up to 120.
    for (int at = end; at > 0 && at * 5 >= length * 4 && sentenceEnd == 0; --at)
        if (endsSentence(at))
            sentenceEnd = at;
    for (int at = length + 1; at <= size && at <= limit && at * 5 <= length * 6 && sentenceEnd == 0; ++at)
        if (endsSentence(at))
            sentenceEnd = at;
    if (sentenceEnd > 0) {
        end = sentenceEnd;
    } else {
        // Drops whole words while the cut ends with a comma: "kert alma," goes from 9 cells back
        // to 4. A lone first word keeps its comma, as the cut must not become empty.
        while (text.Letters[size_t(end - 1)] == comma) {
            int before = end - 1;
            while (before > 0 && !endsWord(before))
                --before;
            if (before == 0)
                break;
            end = before;
        }
    }
    Cells cut;
    cut.Letters.assign(text.Letters.begin(), text.Letters.begin() + end);
    cut.GapBefore.assign(text.GapBefore.begin(), text.GapBefore.begin() + end);
    return cut;
}

// Shuffles the 32 codes into a one-to-one key, so letter codes must lie in 0 to 31. The unsigned
// 64-bit arithmetic wraps by definition and gives the same key on every platform.
Cipher Encipher(const Cells &cells, quint64 keySeed, bool withGaps)
{
    std::array<int, 32> key;
    for (int i = 0; i < 32; ++i)
        key[size_t(i)] = i;
    quint64 state = keySeed * 0x9E3779B97F4A7C15ull + 12345;
    for (int i = 31; i > 0; --i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // Takes the high bits because the low bits of such a generator repeat with short periods.
        // The remainder picks an index from 0 to i.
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

std::vector<Cipher> KeyedCiphers(const Cells &cells, int text, int length, int keys, bool withGaps, int limit)
{
    std::vector<Cipher> ciphers;
    const std::optional<Cells> cut = CutTo(cells, length, limit);
    if (!cut)
        return ciphers;
    // The seed leaves out withGaps, so a case with gaps and its twin without share both key and
    // plain text.
    for (int k = 0; k < keys; ++k)
        ciphers.push_back(Encipher(*cut, KeySeed(text, length, k), withGaps));
    return ciphers;
}

// GapBefore must be at least as long as letters. A cipher made without gaps gives one unbroken
// run.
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

// Zero padding makes names sort by number: text 7, length 60, key 2 without gaps is
// "t07_060_k2_nogaps". Wider numbers are not cut.
QString CaseName(int text, int length, int key, bool withGaps)
{
    return QStringLiteral("t%1_%2_k%3_%4")
        .arg(text, 2, 10, QChar(u'0'))
        .arg(length, 3, 10, QChar(u'0'))
        .arg(key)
        .arg(withGaps ? QStringLiteral("gaps") : QStringLiteral("nogaps"));
}

} // namespace bench
