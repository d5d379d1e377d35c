#pragma once

// Shared by the solver tests: the committed language data and plaintexts made into
// ciphers with a key of the test's choosing.

#include "solver/Alphabet.h"
#include "solver/LanguageModel.h"
#include "solver/Suggester.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace testsupport {

inline std::optional<solver::LanguageModel> LoadCommittedModel(QString *error)
{
    solver::LoadResult loaded = solver::LoadLanguageModelFile(
        QStringLiteral(TITKOS_SOURCE_DIR "/app/") + solver::LanguageModelFileName());
    if (error)
        *error = loaded.Error;
    return std::move(loaded.Model);
}

struct TestCipher {
    solver::Problem Problem;
    std::vector<QChar> Plain;   // the letter of each cell
};

// The key sends the letter at palette place p to cipher symbol (p * step + shift) mod 32;
// step must be odd so that the key is a permutation.
inline TestCipher Encipher(const QString &folded, int step, int shift)
{
    TestCipher cipher;
    bool gap = false;
    for (QChar c : folded) {
        if (c == u' ') {
            gap = true;
            continue;
        }
        const int letter = solver::CodeOfLetter(c);
        if (letter < 0)
            continue;
        cipher.Plain.push_back(c);
        cipher.Problem.Symbols.push_back((letter * step + shift) % 32);
        cipher.Problem.GapBefore.push_back(gap);
        gap = false;
    }
    return cipher;
}

// The cells the suggestion gets right.
inline int CellsRight(const TestCipher &cipher, const solver::Suggestion &suggestion)
{
    int right = 0;
    for (size_t i = 0; i < cipher.Plain.size(); ++i)
        right += suggestion.Symbols[size_t(cipher.Problem.Symbols[i])].Letter == cipher.Plain[i] ? 1 : 0;
    return right;
}

} // namespace testsupport
