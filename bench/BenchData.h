#pragma once

// Generated inputs of the benchmarks: solution stores, a cipher to search
// with, a full round page and a full board. Everything comes from a fixed seed,
// so every run measures the same bytes.

#include "board/Cell.h"
#include "board/Puzzle.h"
#include "files/SolutionSearch.h"

#include <QByteArray>
#include <QByteArrayView>
#include <random>
#include <vector>

namespace bench {

// Writes solution lines the way the store holds them: Hungarian words spelled
// with the palette's letters, a space between words, a few "_" password cells,
// Windows-1250 bytes, 60 to 400 characters.
class SolutionLineWriter {
public:
    explicit SolutionLineWriter(std::uint32_t seed);

    // A line of about targetLength characters (never under 60 nor over 400).
    QByteArray Line(int targetLength, int passwordCells);
    QByteArray Line();   // a length from 60 to 400, 3 to 8 password cells

    // A text of plain words (no password cells) of exactly `cells` non-space
    // characters: the solution of a cipher of that many cells.
    QByteArray Sentence(int cells);

private:
    std::mt19937 rng;
    std::vector<QByteArray> words;
};

// Whether the key character of line recurs, and only at pattern positions:
// a plain restatement of the store's fit rule, used to keep generated stores
// free of fitting lines.
bool LineFits(QByteArrayView line, const files::RepeatPattern &pattern);

// The solved cipher of `sentence`: each distinct character gets its own symbol,
// in order of first appearance, and is the Letter of its cells; a space becomes
// the next cell's gap.
std::vector<board::Cell> CipherOf(QByteArrayView sentence);

// The search key of the benchmarks: a cipher of about 300 cells whose first
// symbol recurs several times, and its repeat pattern.
struct SearchCase {
    std::vector<board::Cell> Cipher;
    files::RepeatPattern Pattern;
    // A solved line of that cipher that no stored line duplicates.
    QByteArray NewLine;
};
SearchCase MakeSearchCase();

// A store of `lines` lines, each ended by CR LF, in which no line fits
// searchCase.Pattern and no line is a duplicate of searchCase.NewLine.
QByteArray MakeStore(int lines, const SearchCase &searchCase);

// A saved round page whose cipher is the given cells, in the tag layout of the
// contest's pages: one image tag per cell, a blank after a word's last tag,
// the cipher broken into lines of whole words, then the "Odakint" line.
QByteArray MakeRoundPage(const std::vector<board::Cell> &cells);

// A board of board::MaxCells cells, a cipher half solved: the cells of the
// first 16 symbols carry their letters, as a loaded work file gives them.
std::vector<board::Cell> MakeFullBoard();

} // namespace bench
