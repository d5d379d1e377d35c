#include "files/WorkFile.h"

#include "files/TextLines.h"
#include "files/Win1250.h"

namespace files {

namespace {

// A symbol text is accepted only as plain decimal digits, as the save writes it;
// a sign, blanks or a fraction make the file malformed.
bool readSymbol(QByteArrayView text, int &symbol)
{
    if (text.isEmpty())
        return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        if (value >= board::SymbolCount)
            return false;
    }
    symbol = value;
    return true;
}

WorkFileResult malformed() { return {WorkFileError::Malformed, {}}; }

} // namespace

QByteArray FormatWorkFile(const board::Puzzle &puzzle)
{
    QString line;
    const int count = qMin(puzzle.CellCount(), board::MaxCells);
    for (int k = 0; k < count; ++k) {
        const board::Cell &cell = puzzle.CellAt(k);
        line += u'<';
        if (cell.GapBefore)
            line += u' ';
        line += cell.Letter;
        line += QString::number(cell.Symbol);
        line += u'>';
    }
    line += QStringLiteral("\r\n");
    QByteArray bytes;
    // Letters come from the palette or from a file read as Windows-1250, so all of
    // them have a byte; anything else is written as the encoder's substitute.
    EncodeWin1250(line, bytes);
    return bytes;
}

WorkFileResult ParseWorkFile(QByteArrayView fileBytes)
{
    qsizetype length = 0;
    ForEachLine(fileBytes, [&](QByteArrayView line) {
        length += line.size();
        return length <= MaxWorkFileContent;
    });
    if (length > MaxWorkFileContent)
        return malformed();

    QByteArray content;
    content.reserve(length);
    ForEachLine(fileBytes, [&](QByteArrayView line) { content.append(line.data(), line.size()); });
    if (content.isEmpty())
        return {WorkFileError::Empty, {}};

    // Positions count from 1. p scans, q marks where the current cell's fields
    // start; the "<" of the first cell (position 1) is never looked at.
    const auto at = [&](qsizetype pos) { return content[pos - 1]; };
    WorkFileResult result;
    bool gapForCurrent = false;
    qsizetype q = 2;
    qsizetype lastClose = 0;
    for (qsizetype p = 2; p <= content.size(); ++p) {
        const char c = at(p);
        if (c == ' ') {
            if (int(result.Cells.size()) == board::MaxCells)
                return malformed();
            gapForCurrent = true;
            ++q;
        } else if (c == '>') {
            if (int(result.Cells.size()) == board::MaxCells)
                return malformed();
            // The letter is the one character at q, the symbol all up to the ">".
            const qsizetype symbolStart = q + 1;
            if (p - symbolStart < 0)
                return malformed();
            // A blank where the letter belongs (a gap typed after the letter, as in
            // "<a 12>") is no letter: saved again it would read as a second gap, and
            // in a store line it would split a word.
            if (at(q) == ' ')
                return malformed();
            board::Cell cell;
            cell.GapBefore = gapForCurrent;
            const QString letter = DecodeWin1250(QByteArrayView(content).sliced(q - 1, 1));
            cell.Letter = letter.isEmpty() ? board::NoLetter : letter.at(0);
            if (!readSymbol(QByteArrayView(content).sliced(symbolStart - 1, p - symbolStart), cell.Symbol))
                return malformed();
            result.Cells.push_back(cell);
            gapForCurrent = false;
            // One character, the next cell's "<", follows every ">".
            q = p + 2;
            lastClose = p;
        }
    }
    if (!result.Cells.empty()) {
        for (qsizetype p = lastClose + 1; p <= content.size(); ++p)
            if (at(p) != ' ' && at(p) != '\t' && at(p) != '\n')
                result.CutShort = true;
    }
    return result;
}

QString DefaultSaveName(const QString &savedWorkText, const QString &roundText)
{
    if (!savedWorkText.isEmpty())
        return savedWorkText;
    if (roundText.isEmpty())
        return QStringLiteral("feladvány.kod");
    // A name too short to have a four-character ending keeps all it has.
    if (roundText.size() < 4)
        return roundText + QStringLiteral(".kod");
    return roundText.chopped(4) + QStringLiteral(".kod");
}

} // namespace files
