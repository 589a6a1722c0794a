#pragma once
#include <string>

// A new texture name holding the image at path (24-bit, linear filters, repeat wrap).
// An image that cannot be read, holds more than kMaxImageFileBytes or is larger than
// kMaxImageSide on a side leaves the texture empty; the file's size and then its header are
// checked before anything is decoded.
unsigned loadTexture(const std::string& path);

inline constexpr unsigned kMaxImageSide = 8192;
