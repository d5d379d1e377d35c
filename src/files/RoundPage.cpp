#include "files/RoundPage.h"

#include "files/PageMarkup.h"
#include "files/TextLines.h"

#include <QVarLengthArray>

#include <cmath>
#include <cstring>

namespace files {

namespace {

bool startsWith(QByteArrayView line, const char *prefix)
{
    const auto n = qsizetype(std::strlen(prefix));
    return line.size() >= n && std::memcmp(line.data(), prefix, size_t(n)) == 0;
}

// The cipher lines of the page, joined with nothing between them, handed out
// one character at a time so that a huge page never becomes one huge string.
// The cipher starts with the first line beginning "<IMG SRC" and ends before the
// first later line beginning "Odakint".
class CipherText {
public:
    explicit CipherText(QByteArrayView page) : lines(page) {}

    bool NextChar(char &c)
    {
        while (pos == line.size()) {
            if (!nextCipherLine())
                return false;
        }
        c = line[pos++];
        return true;
    }

    // Passes over the characters before the next c, so that NextChar gives c;
    // skipped counts them. False when no c is left.
    bool SkipUntil(char c, qsizetype &skipped)
    {
        skipped = 0;
        for (;;) {
            while (pos == line.size()) {
                if (!nextCipherLine())
                    return false;
            }
            const char *from = line.data() + pos;
            const auto *hit = static_cast<const char *>(std::memchr(from, c, size_t(line.size() - pos)));
            if (hit) {
                skipped += hit - from;
                pos += hit - from;
                return true;
            }
            skipped += line.size() - pos;
            pos = line.size();
        }
    }

private:
    bool nextCipherLine()
    {
        if (finished)
            return false;
        QByteArrayView next;
        while (lines.Next(next)) {
            if (!collecting) {
                if (startsWith(next, "<IMG SRC")) {
                    collecting = true;
                    take(next);
                    return true;
                }
            } else if (startsWith(next, "Odakint")) {
                break;
            } else {
                take(next);
                return true;
            }
        }
        finished = true;
        return false;
    }

    void take(QByteArrayView next)
    {
        line = next;
        pos = 0;
    }

    TextLines lines;
    QByteArrayView line;
    qsizetype pos = 0;
    bool collecting = false;
    bool finished = false;
};

// Random access by 1-based position into the cipher text, reading ahead only as
// far as asked. The scan only ever looks at most 16 characters past its current
// position and never back behind it, so a small ring holds everything needed.
class CipherWindow {
public:
    explicit CipherWindow(QByteArrayView page) : source(page) {}

    // The character at pos, or 0 when the text is shorter. (A page byte 0 never
    // matches anything the scan looks for either.)
    char At(qsizetype pos)
    {
        while (filled < pos && !exhausted) {
            char c;
            if (source.NextChar(c))
                ring[size_t(++filled % RingSize)] = c;
            else
                exhausted = true;
        }
        return pos <= filled ? ring[size_t(pos % RingSize)] : '\0';
    }

    // The text is longer than pos characters.
    bool LongerThan(qsizetype pos)
    {
        At(pos + 1);
        return filled > pos;
    }

    // The first position from `from` on that holds c, or 0 when there is none.
    // The characters passed over can no longer be looked at.
    qsizetype Find(char c, qsizetype from)
    {
        for (qsizetype pos = from; pos <= filled; ++pos)
            if (ring[size_t(pos % RingSize)] == c)
                return pos;
        if (exhausted)
            return 0;
        qsizetype skipped = 0;
        const bool found = source.SkipUntil(c, skipped);
        filled += skipped;
        if (!found) {
            exhausted = true;
            return 0;
        }
        return filled + 1;
    }

    // The characters from pos on, at most n, copied out.
    QByteArrayView Slice(qsizetype pos, int n, char *buffer)
    {
        int len = 0;
        while (len < n && LongerThan(pos + len - 1))
            buffer[len] = At(pos + len), ++len;
        return QByteArrayView(buffer, len);
    }

private:
    static constexpr qsizetype RingSize = 32;
    CipherText source;
    char ring[RingSize] = {};
    qsizetype filled = 0;
    bool exhausted = false;
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int radixDigit(char c, int radix)
{
    int value = -1;
    if (isDigit(c))
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < radix ? value : -1;
}

// The value of a reference's number: the lenient numeric-prefix reading of the
// (at most three) characters after "pic/t", before rounding.
double lenientNumber(QByteArrayView text)
{
    // Blanks, tabs and line feeds anywhere are left out, as the numeric-prefix
    // reading of the page's original tool does.
    // Small fixed buffers: this runs once per reference of the page, and heap
    // strings here cost more than the whole scan of the page around it.
    QVarLengthArray<char, 16> s;
    for (char c : text)
        if (!isBlank(c))
            s.append(c);

    qsizetype k = 0;
    const auto at = [&](qsizetype i) { return i < s.size() ? s[i] : '\0'; };

    if (at(0) == '&') {
        const char kind = at(1);
        const int radix = (kind == 'h' || kind == 'H') ? 16 : (kind == 'o' || kind == 'O') ? 8 : 0;
        if (radix == 0)
            return 0;
        double value = 0;
        for (k = 2; radixDigit(at(k), radix) >= 0; ++k)
            value = value * radix + radixDigit(at(k), radix);
        return value;
    }

    double sign = 1;
    if (at(k) == '+' || at(k) == '-')
        sign = at(k++) == '-' ? -1 : 1;
    QVarLengthArray<char, 16> mantissa;
    bool digits = false;
    for (; isDigit(at(k)); ++k)
        mantissa.append(at(k)), digits = true;
    if (at(k) == '.') {
        mantissa.append(at(k++));
        for (; isDigit(at(k)); ++k)
            mantissa.append(at(k)), digits = true;
    }
    if (!digits)
        return 0;
    int exponent = 0;
    const char e = at(k);
    if (e == 'e' || e == 'E' || e == 'd' || e == 'D') {
        qsizetype m = k + 1;
        int expSign = 1;
        if (at(m) == '+' || at(m) == '-')
            expSign = at(m++) == '-' ? -1 : 1;
        for (; isDigit(at(m)); ++m)
            exponent = exponent * 10 + (at(m) - '0');
        exponent *= expSign;
    }
    return sign * QByteArrayView(mantissa.data(), mantissa.size()).toDouble()
        * std::pow(10.0, exponent);
}

} // namespace

namespace {

RoundPageResult readByThePlainRule(QByteArrayView pageBytes)
{
    RoundPageResult result;
    std::vector<board::Cell> &cells = result.Page.Cells;
    CipherWindow text(pageBytes);
    bool gapForNext = false;

    qsizetype i = 1;
    while (text.LongerThan(i)) {
        if (!(text.At(i) == 'p' && text.At(i + 1) == 'i' && text.At(i + 2) == 'c'
              && text.At(i + 3) == '/' && text.At(i + 4) == 't')) {
            // Only a "p" can start a reference; everything before the next is passed.
            i = text.Find('p', i + 1);
            if (i == 0)
                break;
            continue;
        }
        if (int(cells.size()) == board::MaxCells) {
            result = {RoundPageError::TooManyCells, {}};
            return result;
        }
        char digits[3];
        // Banker's rounding, as the default floating-point rounding mode gives.
        const double symbol = std::nearbyint(lenientNumber(text.Slice(i + 5, 3, digits)));
        if (!(symbol >= 0 && symbol < board::SymbolCount)) {
            result = {RoundPageError::SymbolOutOfRange, {}};
            return result;
        }
        board::Cell cell;
        cell.Symbol = int(symbol);
        cell.GapBefore = gapForNext;
        cells.push_back(cell);
        gapForNext = false;

        // The reference, its number and the closing of its tag take ten places;
        // a blank among the six after them separates this word from the next.
        i += 10;
        const qsizetype windowEnd = i + 5;
        for (qsizetype k = i; k <= windowEnd; ++k) {
            if (text.At(k) == ' ') {
                gapForNext = true;
                i = k;
            }
        }
    }
    // The full table has no cell past the end to carry a gap.
    result.Page.GapAfterLast = gapForNext && int(cells.size()) < board::MaxCells;
    return result;
}

} // namespace

RoundPageResult ReadRoundPage(QByteArrayView pageBytes)
{
    // A page that the plain rule reads keeps exactly that reading; only a page in
    // which it finds no cipher at all is read as a browser may have rewritten it.
    RoundPageResult plain = readByThePlainRule(pageBytes);
    if (plain.Error != RoundPageError::None || !plain.Page.Cells.empty())
        return plain;
    return ReadPageMarkup(pageBytes);
}

} // namespace files
