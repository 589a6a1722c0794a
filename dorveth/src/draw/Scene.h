#pragma once
// The 3D part of a frame: fixed state, projection, cameras, lights, the track, the
// obstacles and the player.
#include <memory>

#include "Entity.h"

struct Settings;
class World;

// State set once after the window opens, ending with the 2D projection of the menu.
void startGl();
// Clears colour and depth: the start of a menu frame.
void clearScreen();
// Depth testing from the first game frame on.
void startDepthTest();
// Projection, camera, lights, material and render settings of a game frame.
void setupFrame(const Settings& settings);
// The track and every obstacle shifted by the distance run, then the untextured player.
void drawWorld(const World& world);
// Switches lighting and the three lights off before the overlays.
void endLighting();
// Loads the model and texture of an entity; the loader of every entity of the game.
std::unique_ptr<Look> makeLook(const LookRequest& request);
