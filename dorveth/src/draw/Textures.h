#pragma once
// Image files made into OpenGL textures through FreeImage, each path loaded once. An image
// that cannot be read, that fails the file check, or whose size the picture limits refuse (read
// from its header before it is decoded) gives 0 (no texture) and one line on standard error.
#include <string>

// Uploads the image as 24-bit RGB, dropping any alpha.
unsigned opaqueTexture(const std::string& path);
// Uploads the image as 32-bit RGBA; an image without alpha is converted first.
unsigned alphaTexture(const std::string& path);
