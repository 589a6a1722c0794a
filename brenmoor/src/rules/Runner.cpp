#include "Runner.h"

#include <cmath>

#include "Assets.h"
#include "Course.h"

Runner::Runner(const TextureLoader& load) : texture(load(assets::kRunnerTexture)) {}

float speedFactor(Speed speed) {
    switch (speed) {
        case Speed::Slow: return 0.5f;
        case Speed::Normal: break;
        case Speed::Fast: return 1.5f;
    }
    return 1.0f;
}

void Runner::update(float dt, bool gameOver, bool paused, Speed speed, const Course& course, bool won) {
    if (gameOver || paused || won) return;
    float f = speedFactor(speed);
    x += dt * 1.8f * f;
    y += vy * dt * f;
    if (y > 8) vy = -0.1f;  // the ceiling
    float ground = course.groundUnder(x);
    if (ground > y) {
        y = ground;
        vy = 0;
    }
    vy -= dt * 6.3f * f;
}

bool Runner::hits(const Course& course) const {
    // Summed in single precision, so that x = 8.9 looks into cell 10.
    const Obstaculo* ahead = course.cellAt(x + 1.1f);
    if (ahead && y < ahead->height) return true;

    const Obstaculo* a = course.cellAt(x);
    const Obstaculo* b = course.cellAt(x + 1.0f);
    const Obstaculo* tested = nullptr;
    if (a && b) {
        if (a->deadly && b->deadly) tested = a->height > b->height ? a : b;
    } else if (a || b) {
        const Obstaculo* one = a ? a : b;
        if (one->deadly) tested = one;
    }
    return tested && (static_cast<double>(y) - 0.1) - tested->height < 0;
}

void Runner::draw(bool textures, RunnerPainter& painter) const { painter.cube(x, y, texture, textures); }
