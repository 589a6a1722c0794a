#pragma once
// The player's cube: its position, vertical speed and lives, one simulation step and
// the fatal-hit test against the course.
#include "Settings.h"
#include "TextureLoader.h"
#include "Tuning.h"

class Course;

// Draws the runner's cube; implemented by the drawing layer.
class RunnerPainter {
public:
    virtual ~RunnerPainter() = default;
    // The unit cube with its lower-left-back corner at (x, y, 0).
    virtual void cube(float x, float y, unsigned texture, bool textured) = 0;
};

// What a step of the runner reads of the loop state.
struct RunConditions {
    bool gameOver = false;
    bool paused = false;
    bool won = false;
    Speed speed = Speed::Normal;
};

class Runner {
public:
    explicit Runner(const TextureLoader& load);

    // One step; dt is the elapsed milliseconds divided by kTimeUnitMs. Nothing moves while the
    // run is over, paused or won.
    void update(float dt, const RunConditions& run, const Course& course);
    // True when the runner runs into an obstacle's side or comes down on spikes.
    bool hits(const Course& course) const;
    void draw(bool textures, RunnerPainter& painter) const;

    float x = 0;   // left edge; the cube covers x to x + 1
    float y = 0;   // bottom
    float z = 0;   // never changes
    float vy = 0;  // units per time unit (kTimeUnitMs)
    int lives = kLives;
    unsigned texture = 0;
};
