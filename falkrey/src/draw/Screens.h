#pragma once
// Textures and the 2D screens drawn over the window: the picture screens, the settings
// strips and the progress bar.
#include <string>

// A texture made from an image file; a file that cannot be read gives an empty texture
// (and a line on standard error).
unsigned loadTexture(const std::string& path);

// A picture covering the whole window, upright.
void drawImageScreen(unsigned texture);

// The settings screen: four full-width strips, top to bottom.
void drawSettingsScreen(unsigned speed, unsigned wireframe, unsigned textures, unsigned shading);

// The bar along the top of the window and the marker at the runner's progress.
void drawProgressBar(unsigned bar, unsigned marker, float runnerX);
