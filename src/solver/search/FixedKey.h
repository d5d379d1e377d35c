#pragma once

#include "solver/search/CipherText.h"
#include "solver/search/ScoredText.h"

#include <array>

namespace solver {

// The letters a key begins with before any is chosen: the fixed symbols' own (every other
// symbol -1), and which letters they take.
struct FixedKey {
    Key Letters;
    std::array<bool, LetterCount> Used{};

    explicit FixedKey(const CipherText &text)
    {
        Letters.fill(-1);
        for (int s : text.Occurring)
            if (text.FixedLetter[size_t(s)] >= 0) {
                Letters[size_t(s)] = std::int8_t(text.FixedLetter[size_t(s)]);
                Used[size_t(text.FixedLetter[size_t(s)])] = true;
            }
    }

    // Gives a letter to the symbol where it is free (not fixed, not taken); false otherwise.
    bool Give(int symbol, int letter)
    {
        if (Letters[size_t(symbol)] >= 0 || Used[size_t(letter)])
            return false;
        Letters[size_t(symbol)] = std::int8_t(letter);
        Used[size_t(letter)] = true;
        return true;
    }

    // The key with every movable symbol still without a letter given the free letters that
    // remain, in order.
    Key Completed(const CipherText &text) const
    {
        Key key = Letters;
        std::array<bool, LetterCount> used = Used;
        size_t next = 0;
        for (int s : text.Movable) {
            if (key[size_t(s)] >= 0)
                continue;
            while (used[size_t(text.FreeLetters[next])])
                ++next;
            key[size_t(s)] = std::int8_t(text.FreeLetters[next]);
            used[size_t(text.FreeLetters[next])] = true;
        }
        return key;
    }
};

} // namespace solver
