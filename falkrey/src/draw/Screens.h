#pragma once
// The 2D screens drawn over the window: the picture screens, the settings strips and the
// progress bar.
#include "Menu.h"
#include "Textures.h"

// A picture covering the whole window, upright.
void drawImageScreen(unsigned texture);

// The settings screen: four full-width strips, top to bottom.
void drawSettingsScreen(unsigned speed, unsigned wireframe, unsigned textures, unsigned shading);

// The bar along the top of the window and the marker at the runner's progress.
void drawProgressBar(unsigned bar, unsigned marker, float runnerX);

// The frame of a screen other than the run: the main menu, the settings and pause strips
// showing the settings, or the win picture.
void showScreen(Screen screen, const Settings& settings, const Textures& textures);
