/*
 * Turns a solved board into one line of text and handles the store as bytes held in memory;
 * reading and writing the file is left to the caller. The built line is a QString, while the
 * duplicate check and the append take bytes, so it has to be encoded in between. The check comes
 * before the append, which does not look for duplicates itself.
 */
#include "files/SolutionStore.h"

#include "files/TextLines.h"

#include <cstring>

namespace files {

SolutionLineResult BuildSolutionLine(const board::Puzzle &puzzle)
{
    if (puzzle.CellCount() == 0)
        return {SolutionLineError::NoPuzzle, {}};
    QString line;
    bool passwordSeen = false;
    const int count = qMin(puzzle.CellCount(), board::MaxCells);
    for (int k = 0; k < count; ++k) {
        const board::Cell &cell = puzzle.CellAt(k);
        if (cell.GapBefore)
            line += u' ';
        // Tested before the password mark, since "_" would hide that the cell has no letter.
        if (cell.Letter == board::NoLetter)
            return {SolutionLineError::MissingLetter, {}};
        if (cell.InPassword) {
            passwordSeen = true;
            line += u'_';
        } else {
            line += cell.Letter;
        }
    }
    if (!passwordSeen)
        return {SolutionLineError::NoPasswordMark, {}};
    return {SolutionLineError::None, line};
}

bool StoreHasDuplicate(QByteArrayView store, QByteArrayView newLine)
{
    const QByteArrayView key = newLine.first(qMin(newLine.size(), DuplicateKeyLength));
    bool found = false;
    ForEachLine(store, [&](QByteArrayView line) {
        // Lengths must match too: a stored line of 6 bytes never equals a 10-byte key, even as its
        // prefix.
        const qsizetype n = qMin(line.size(), DuplicateKeyLength);
        // Most lines differ from the key in their first byte, which is looked at
        // here before a call compares the rest.
        found = n == key.size()
            && (n == 0
                || (line.front() == key.front()
                    && std::memcmp(line.data() + 1, key.data() + 1, size_t(n - 1)) == 0));
        return !found;
    }, LineEnds::Any);
    return found;
}

QByteArray StoreWithLineAppended(QByteArrayView store, QByteArrayView newLine)
{
    QByteArray content;
    // Four spare bytes hold two CR LF pairs, the most that is added.
    content.reserve(store.size() + newLine.size() + 4);
    content.append(store.data(), store.size());
    if (!store.isEmpty()) {
        // CR LF, CR or LF: any of them ends the store's last line.
        const bool ended = store.back() == '\r' || store.back() == '\n';
        if (!ended)
            content.append("\r\n");
    }
    content.append(newLine.data(), newLine.size());
    content.append("\r\n");
    return content;
}

} // namespace files
