// Feeds arbitrary bytes to the readers of the language data: the n-gram model, the
// word list and the marks' words. The first byte picks how the rest is presented, so that the fuzzer reaches
// past the checksum and the fixed-size dense table instead of being stopped by them:
//   0: the bytes as they are, as a model and as a word list;
//   1: the bytes with a correct checksum appended, both ways;
//   2: a sound model head and dense table, the bytes as its sparse part, sealed;
//   3: a sound word list head, the bytes as its entries, sealed;
//   4: a sound head of the marks' words, the bytes as its step and entries, sealed.
//
// Checked: a refusal always says why, in words; a model that loads gives finite
// log-probabilities not above zero wherever it is asked; a word list that loads gives
// candidates that fit the pattern asked for; marks' words that load give finite values.
#include "solver/Alphabet.h"
#include "solver/DataFile.h"
#include "solver/LanguageModel.h"
#include "solver/MarkWords.h"
#include "solver/WordList.h"

#include "board/Cell.h"

#include <QtEndian>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_langdata: %s\n", what);
    std::abort();
}

void putU32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void putF32(QByteArray &out, float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, sizeof bits);
    putU32(out, bits);
}

QByteArray head(const char *magic)
{
    QByteArray out(magic, 8);
    out.append(char(1)).append(char(0)).append(char(solver::AlphabetSize)).append(char(0));
    for (QChar c : solver::AlphabetOrder())
        out.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return out;
}

QByteArray sealed(QByteArray body)
{
    putU32(body, solver::Crc32(body));
    return body;
}

// Everything of a model before its sparse part, built once.
const QByteArray &modelPrefix()
{
    static const QByteArray prefix = [] {
        QByteArray out = head("TKNGRAM\x1a");
        for (int k = 0; k < solver::AlphabetSize; ++k)
            putF32(out, -5.0f);
        for (int k = 0; k < 256; ++k)
            putF32(out, -0.125f * float(k));
        out += QByteArray(solver::AlphabetSize * solver::AlphabetSize * solver::AlphabetSize * solver::AlphabetSize,
                          char(40));
        for (int k = 0; k < 256; ++k)
            putF32(out, -0.125f * float(k));
        return out;
    }();
    return prefix;
}

void checkModel(const solver::LoadResult &result, const uint8_t *data, size_t size)
{
    if (!result.Model) {
        if (result.Error.isEmpty())
            fail("a model was refused without a reason");
        return;
    }
    if (!result.Error.isEmpty())
        fail("a loaded model came with an error");
    const solver::LanguageModel &m = *result.Model;
    // Symbols from the input, so that stored 5-grams are hit as well as missed.
    for (size_t k = 0; k + 5 <= size && k < 200; ++k) {
        int s[5];
        for (int i = 0; i < 5; ++i)
            s[i] = data[k + size_t(i)] % solver::AlphabetSize;
        const float values[] = {m.Log1(s[0]), m.Log4(s[0], s[1], s[2], s[3]), m.Log5(s[0], s[1], s[2], s[3], s[4])};
        for (float v : values)
            if (!std::isfinite(v) || v > 0.0f)
                fail("a log-probability that is not finite or above zero");
    }
}

void checkWords(const solver::WordListLoadResult &result, const uint8_t *data, size_t size)
{
    if (!result.List) {
        if (result.Error.isEmpty())
            fail("a word list was refused without a reason");
        return;
    }
    const size_t length = 1 + (size ? data[0] % 8 : 0);
    std::vector<int> pattern;
    std::vector<QChar> known;
    for (size_t k = 0; k < length; ++k) {
        pattern.push_back(k < size ? data[k] % 4 : 0);
        known.push_back(board::NoLetter);
    }
    for (const QString &word : result.List->Candidates(pattern, known, 50)) {
        if (size_t(word.size()) != length)
            fail("a candidate of another length");
        for (size_t i = 0; i < length; ++i)
            for (size_t j = 0; j < length; ++j)
                if ((pattern[i] == pattern[j]) != (word[qsizetype(i)] == word[qsizetype(j)]))
                    fail("a candidate that does not fit the pattern");
    }
}

void checkMarks(const solver::MarkWordsLoadResult &result, const uint8_t *data, size_t size)
{
    if (!result.Words) {
        if (result.Error.isEmpty())
            fail("the marks' words were refused without a reason");
        return;
    }
    // Words made of the input's own bytes, as letters of the alphabet (marks and the gap
    // never are in a word, so they end one).
    QString word;
    for (size_t k = 0; k <= size; ++k) {
        const int code = k < size ? data[k] % solver::AlphabetSize : solver::GapCode;
        if (code < solver::LetterCount && code != solver::CodeOfLetter(u'.') && code != solver::CodeOfLetter(u',')) {
            word += solver::LetterOfCode(code);
            continue;
        }
        if (!std::isfinite(result.Words->BeforeMark(word)) || !std::isfinite(result.Words->AfterMark(word)))
            fail("a mark's word value that is not finite");
        word.clear();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int mode = data[0] % 5;
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const uint8_t *restData = data + 1;
    const size_t restSize = size - 1;
    switch (mode) {
    case 0:
        checkModel(solver::LoadLanguageModel(rest), restData, restSize);
        checkWords(solver::LoadWordList(rest), restData, restSize);
        break;
    case 1: {
        const QByteArray bytes = sealed(rest);
        checkModel(solver::LoadLanguageModel(bytes), restData, restSize);
        checkWords(solver::LoadWordList(bytes), restData, restSize);
        break;
    }
    case 2: {
        static const quint32 prefixCrc = solver::Crc32(modelPrefix());
        QByteArray bytes = modelPrefix() + rest;
        putU32(bytes, solver::Crc32(rest, prefixCrc));
        checkModel(solver::LoadLanguageModel(bytes), restData, restSize);
        break;
    }
    case 3:
        checkWords(solver::LoadWordList(sealed(head("TKWORDS\x1a") + rest)), restData, restSize);
        break;
    default:
        checkMarks(solver::LoadMarkWords(sealed(head("TKMARKS\x1a") + rest)), restData, restSize);
        break;
    }
    return 0;
}
