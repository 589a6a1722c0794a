#pragma once
// The steps of one game frame that change the state.
#include <cstdint>

#include "GameState.h"
#include "Music.h"

constexpr int64_t kTicksPerSecond = 10000000;  // the clock counts 100 ns
constexpr double kFrameBudget = 16.666666666666668;

// Before the first frame: the clock read as the previous time, textures on, wireframe off.
void startClockAndSwitches(GameState& s, int64_t now);
// The frame step dt: the speed of the previous frame times the seconds since it, less the
// time spent paused. Takes the clock reading as the previous time.
float timeStep(GameState& s, int64_t now);
// The level moves while the player runs.
void scrollWorld(GameState& s, float dt);
void chooseSpeed(GameState& s);
void updateProgress(GameState& s);
// The wait after a frame, in milliseconds. As dt is a distance, it is nearly the whole budget.
unsigned frameDelay(float dt);

enum class LevelEnd { None, NextLevel, Quit };
// Past the end of level 1 the game goes on to level 2; past the end of level 2 it quits.
LevelEnd finishLevel(GameState& s, Music& music);
