#pragma once

// The layer check's own check: a board header that reaches up into the window. The
// check must refuse this folder; it is never compiled.
#include "board/Cell.h"
#include "ui/window/Form1.h"
