#include "files/PageMarkup.h"

#include <cstring>

namespace files {

namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the text at `at` begins with word, ASCII case ignored.
bool startsWithNoCase(QByteArrayView text, qsizetype at, const char *word)
{
    const auto n = qsizetype(std::strlen(word));
    if (at + n > text.size())
        return false;
    for (qsizetype k = 0; k < n; ++k)
        if (lower(text[at + k]) != word[k])
            return false;
    return true;
}

bool startsWithExactly(QByteArrayView text, qsizetype at, const char *word)
{
    const auto n = qsizetype(std::strlen(word));
    return at + n <= text.size() && std::memcmp(text.data() + at, word, size_t(n)) == 0;
}

// The position just past the first `end` from `at` on (ASCII case ignored), or
// the end of the text.
qsizetype pastNoCase(QByteArrayView text, qsizetype at, const char *end)
{
    for (; at < text.size(); ++at)
        if (startsWithNoCase(text, at, end))
            return at + qsizetype(std::strlen(end));
    return text.size();
}

enum class Picture { None, Symbol, OutOfRange };

// What an image source names: a symbol picture when its last path part, before
// any query or fragment, is t, a number and .gif.
Picture pictureOf(QByteArrayView src, int &symbol)
{
    qsizetype end = src.size();
    for (qsizetype k = 0; k < src.size(); ++k)
        if (src[k] == '?' || src[k] == '#') {
            end = k;
            break;
        }
    qsizetype start = 0;
    for (qsizetype k = 0; k < end; ++k)
        if (src[k] == '/' || src[k] == '\\')
            start = k + 1;
    const QByteArrayView name = src.sliced(start, end - start);
    if (name.size() < 6 || lower(name[0]) != 't' || !startsWithNoCase(name, name.size() - 4, ".gif"))
        return Picture::None;
    const QByteArrayView digits = name.sliced(1, name.size() - 5);
    int value = 0;
    for (char c : digits) {
        if (!isDigit(c))
            return Picture::None;
        value = qMin(value * 10 + (c - '0'), 1000);
    }
    if (value >= board::SymbolCount)
        return Picture::OutOfRange;
    symbol = value;
    return Picture::Symbol;
}

// Reads the tag that starts at `at` (its "<"); gives the position past its ">"
// and, for an image tag, the value of its src attribute.
qsizetype readTag(QByteArrayView text, qsizetype at, bool &isImage, QByteArrayView &src)
{
    isImage = false;
    src = {};
    qsizetype k = at + 1;
    qsizetype nameStart = k;
    while (k < text.size() && !isSpace(text[k]) && text[k] != '>' && text[k] != '/')
        ++k;
    isImage = k - nameStart == 3 && startsWithNoCase(text, nameStart, "img");
    // Attributes: a name, then optionally "=" and a value, quoted or not.
    while (k < text.size() && text[k] != '>') {
        if (isSpace(text[k]) || text[k] == '/') {
            ++k;
            continue;
        }
        const qsizetype attrStart = k;
        while (k < text.size() && !isSpace(text[k]) && text[k] != '>' && text[k] != '=' && text[k] != '/')
            ++k;
        const bool isSrc = k - attrStart == 3 && startsWithNoCase(text, attrStart, "src");
        while (k < text.size() && isSpace(text[k]))
            ++k;
        if (k >= text.size() || text[k] != '=')
            continue;
        ++k;
        while (k < text.size() && isSpace(text[k]))
            ++k;
        qsizetype valueStart = k;
        qsizetype valueEnd = k;
        if (k < text.size() && (text[k] == '"' || text[k] == '\'')) {
            const char quote = text[k];
            valueStart = ++k;
            while (k < text.size() && text[k] != quote)
                ++k;
            valueEnd = k;
            if (k < text.size())
                ++k;
        } else {
            while (k < text.size() && !isSpace(text[k]) && text[k] != '>')
                ++k;
            valueEnd = k;
        }
        // The first src counts, as a browser takes it.
        if (isSrc && src.isNull())
            src = text.sliced(valueStart, valueEnd - valueStart);
    }
    return k < text.size() ? k + 1 : k;
}

// A blank written in the text at `at`: its length, or 0 when there is none.
qsizetype blankAt(QByteArrayView text, qsizetype at)
{
    const char c = text[at];
    if (c == ' ' || c == '\t')
        return 1;
    if (c != '&')
        return 0;
    for (const char *entity : {"&nbsp;", "&#160;", "&#xa0;"})
        if (startsWithNoCase(text, at, entity))
            return qsizetype(std::strlen(entity));
    return 0;
}

} // namespace

RoundPageResult ReadPageMarkup(QByteArrayView text)
{
    RoundPageResult result;
    std::vector<board::Cell> &cells = result.Page.Cells;
    bool blankSince = false;   // a blank in the text since the last symbol tag
    qsizetype at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '\n' || c == '\r') {
            ++at;
            if (!cells.empty() && startsWithExactly(text, at, "Odakint"))
                break;
            continue;
        }
        if (c != '<') {
            const qsizetype blank = blankAt(text, at);
            blankSince = blankSince || blank > 0;
            at += qMax<qsizetype>(blank, 1);
            continue;
        }
        if (startsWithExactly(text, at, "<!--")) {
            at = pastNoCase(text, at + 4, "-->");
            continue;
        }
        bool isImage = false;
        QByteArrayView src;
        const qsizetype tagStart = at;
        at = readTag(text, at, isImage, src);
        if (startsWithNoCase(text, tagStart, "<script") || startsWithNoCase(text, tagStart, "<style")) {
            at = pastNoCase(text, at, startsWithNoCase(text, tagStart, "<script") ? "</script" : "</style");
            continue;
        }
        int symbol = 0;
        const Picture picture = isImage ? pictureOf(src, symbol) : Picture::None;
        if (picture == Picture::None)
            continue;
        if (picture == Picture::OutOfRange)
            return {RoundPageError::SymbolOutOfRange, {}};
        if (int(cells.size()) == board::MaxCells)
            return {RoundPageError::TooManyCells, {}};
        board::Cell cell;
        cell.Symbol = symbol;
        // The first cell never has a gap: what comes before the cipher is no word.
        cell.GapBefore = !cells.empty() && blankSince;
        cells.push_back(cell);
        blankSince = false;
    }
    return result;
}

} // namespace files
