#pragma once
#include <string>

// A new texture name holding the image at path (24-bit, linear filters, repeat wrap). An image
// that is no regular file, holds more than kMaxImageFileBytes, would decode past the picture
// limits or that the decoder finds fault with leaves the texture empty and is named on standard
// error; the file is looked at, then its header read, before anything is decoded.
unsigned loadTexture(const std::string& path);
