#pragma once
// The runner, the obstacles and the course in GL immediate mode.
#include "Course.h"
#include "Runner.h"

class GlScenePainter : public CoursePainter, public RunnerPainter {
public:
    void unitCube(int cell, unsigned texture, bool textured) override;
    void column(int cell, int height, unsigned texture, bool textured) override;
    void pyramid(int cell, unsigned texture, bool textured) override;
    void boxLeftOut() override;
    void pyramidLeftOut() override;
    void ground(int length, unsigned grass, unsigned dirt, bool textured) override;
    void goal(float x, unsigned texture, bool textured) override;
    void cube(float x, float y, unsigned texture, bool textured) override;
};
