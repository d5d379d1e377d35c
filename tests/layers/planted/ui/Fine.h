#pragma once

// A window header may include the board: the check lets this one pass.
#include "board/Planted.h"
