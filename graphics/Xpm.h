#pragma once
// Reads the pictures carried inside the program, which are written as XPM C source.

#include "platform/Surface.h"

namespace zibo {

// Parses an XPM picture; transparent ("None") pixels read as white. A malformed picture yields
// an empty image.
Image ParseXpm(const char* const* xpm);
// The same picture with its transparency, for the toolkit's icons: each pixel as 0xAARRGGBB,
// every colour opaque and "None" 0 (clear).
Image ParseXpmArgb(const char* const* xpm);

} // namespace zibo
