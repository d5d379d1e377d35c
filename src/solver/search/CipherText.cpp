/*
 * Lays a problem's cells, gaps and fixed letters out as the sequence and lists the key search
 * works on, checking them on the way. The cells are walked first, then the fixed letters, and the
 * movable symbols and free letters follow from both. Checks and layout are interleaved, so after
 * an error Text is only partly filled and Error has to be looked at first.
 */
#include "solver/search/CipherText.h"

#include <algorithm>

namespace solver {

// The size tests run before the scan, so begin() + 1 stays within the vector. The first flag is
// skipped, since a gap before the first cell separates nothing.
bool WrittenWithoutGaps(const Problem &problem)
{
    return problem.Symbols.size() > 1 && problem.GapBefore.size() == problem.Symbols.size()
           && std::none_of(problem.GapBefore.begin() + 1, problem.GapBefore.end(), [](bool gap) { return gap; });
}

CipherTextResult MakeCipherText(const Problem &problem)
{
    CipherTextResult result;
    CipherText &text = result.Text;
    const int cells = int(problem.Symbols.size());
    if (cells == 0) {
        result.Error = QStringLiteral("A táblán nincs egy jel sem: nincs mit megfejteni.");
        return result;
    }
    if (problem.GapBefore.size() != problem.Symbols.size()) {
        result.Error = QStringLiteral("A szóközök és a jelek száma nem egyezik.");
        return result;
    }
    text.CellCount = cells;
    text.Gapless = WrittenWithoutGaps(problem);
    text.FixedLetter.fill(-1);

    std::array<bool, board::SymbolCount> occurs{};
    text.Sequence.assign(size_t(CipherText::Pad) + 1, std::uint8_t(GapCode));
    for (int i = 0; i < cells; ++i) {
        const int symbol = problem.Symbols[size_t(i)];
        if (symbol < 0 || symbol >= board::SymbolCount) {
            result.Error = QStringLiteral("A tábla egy jele (%1) nem a 0–31 jelek közül való.").arg(symbol);
            return result;
        }
        // A gap before the first cell is the opening gap itself.
        if (i > 0 && problem.GapBefore[size_t(i)])
            text.Sequence.push_back(std::uint8_t(GapCode));
        // Taken before the push, so it is the symbol's own index. Two cells with a gap between
        // them stand at 5 and 7, after the five opening gaps, and the closing gap makes nine
        // entries.
        text.Positions[size_t(symbol)].push_back(int(text.Sequence.size()));
        text.Sequence.push_back(std::uint8_t(symbol));
        occurs[size_t(symbol)] = true;
    }
    text.Sequence.push_back(std::uint8_t(GapCode));

    std::array<bool, LetterCount> letterTaken{};
    // Symbols that do not occur are walked too, so a letter fixed for one of them is still
    // withheld from the free letters.
    for (int symbol = 0; symbol < board::SymbolCount; ++symbol) {
        const QChar fixed = problem.Fixed[size_t(symbol)];
        if (fixed == board::NoLetter)
            continue;
        const int letter = CodeOfLetter(fixed);
        if (letter < 0) {
            result.Error = QStringLiteral("A(z) %1. jel betűje („%2”) nincs a betűk tárában.")
                               .arg(symbol + 1).arg(fixed);
            return result;
        }
        if (letterTaken[size_t(letter)]) {
            result.Error = QStringLiteral("A(z) „%1” betű két jelhez is ki van osztva: "
                                          "ehhez nincs megfejtés.").arg(fixed);
            return result;
        }
        letterTaken[size_t(letter)] = true;
        text.FixedLetter[size_t(symbol)] = letter;
    }
    for (int symbol = 0; symbol < board::SymbolCount; ++symbol) {
        if (!occurs[size_t(symbol)])
            continue;
        text.Occurring.push_back(symbol);
        if (text.FixedLetter[size_t(symbol)] < 0)
            text.Movable.push_back(symbol);
    }
    for (int letter = 0; letter < LetterCount; ++letter)
        if (!letterTaken[size_t(letter)])
            text.FreeLetters.push_back(letter);
    // Equal numbers pass, each symbol then taking one letter. FixedKey::Completed walks
    // FreeLetters without an end check and relies on this bound.
    if (text.Movable.size() > text.FreeLetters.size()) {
        result.Error = QStringLiteral("A megadott betűk mellett nem jut betű minden jelnek "
                                      "(%1 jelre %2 szabad betű): ehhez nincs megfejtés.")
                           .arg(text.Movable.size()).arg(text.FreeLetters.size());
        return result;
    }
    return result;
}

} // namespace solver
