#pragma once
// The 2D pictures over the window: the progress bar and the pause menu's settings panel.
#include "GameState.h"
#include "Textures.h"

// The progress bar over the scene; restores the 3D state the switches ask for.
void drawProgressBar(const GameState& s, const TextureNames& textures, int w, int h);

// The pause menu's frame: cleared, in window pixels from the bottom left, filled polygons.
void beginPanelFrame(int w, int h);
// The six setting rows with their check boxes.
void drawSettingsPanel(const Settings& settings, const TextureNames& textures, int w, int h);
// The scene's perspective, at start and again after the pause menu; leaves the model-view
// matrix selected.
void loadPerspective();
