#include "Runner.h"

#include <cmath>

#include "Assets.h"
#include "Course.h"
#include "Tuning.h"

Runner::Runner(const TextureLoader& load) : texture(load(assets::kRunnerTexture)) {}

void Runner::update(float dt, const RunConditions& run, const Course& course) {
    if (run.gameOver || run.paused || run.won) return;
    float f = speedFactor(run.speed);
    x += dt * kRunSpeed * f;
    y += vy * dt * f;
    if (y > kCeiling) vy = kCeilingSpeed;
    float ground = course.groundUnder(x);
    if (ground > y) {
        y = ground;
        vy = 0;
    }
    vy -= dt * kGravity * f;
}

bool Runner::hits(const Course& course) const {
    // Summed in single precision, so that x = 8.9 looks into cell 10.
    const Obstaculo* ahead = course.cellAt(x + kFrontReach);
    if (ahead && y < ahead->height) return true;

    const Obstaculo* a = course.cellAt(x);
    const Obstaculo* b = course.cellAt(x + kRunnerSide);
    const Obstaculo* tested = nullptr;
    if (a && b) {
        if (a->deadly && b->deadly) tested = a->height > b->height ? a : b;
    } else if (a || b) {
        const Obstaculo* one = a ? a : b;
        if (one->deadly) tested = one;
    }
    return tested && (static_cast<double>(y) - kHitMargin) - tested->height < 0;
}

void Runner::draw(bool textures, RunnerPainter& painter) const { painter.cube(x, y, texture, textures); }
