#pragma once
#include <string>

// A new texture name holding the image at path (24-bit, linear filters, repeat wrap).
// An image that cannot be read leaves the texture empty.
unsigned loadTexture(const std::string& path);
