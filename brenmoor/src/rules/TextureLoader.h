#pragma once
// Loading an image into a texture is a drawing matter; the world and the menus only keep
// the names they get back, so they take the loader as a function.
#include <functional>
#include <string>

using TextureLoader = std::function<unsigned(const std::string& path)>;
