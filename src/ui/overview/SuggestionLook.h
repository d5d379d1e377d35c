#pragma once

#include "board/SymbolOverview.h"
#include "solver/Problem.h"

#include <QRgb>

namespace ui {

// The one rule for "uncertain" that the tiles, the tool window's table and the tooltip
// share: a suggested letter less sure than the solver's line.
inline bool ShowsUncertain(const board::SymbolEntry &entry)
{
    return entry.Suggested && entry.Hint.Confidence < solver::UncertainConfidence;
}

// The ink of a letter the key suggestion gave and the user has not confirmed:
// a dark green, far from the password red and the orange of a clash, and dark
// enough to read on the light blue of the selection.
constexpr QRgb SuggestionInk = 0xff007a33;
// The ground of an overview tile whose suggested letter is uncertain.
constexpr QRgb UncertainGround = 0xffffe0b0;
// How sure a suggestion is, as a bar: sure and unsure.
constexpr QRgb SureBar = 0xff2e9e4f;
constexpr QRgb UnsureBar = 0xffe07b00;

} // namespace ui
