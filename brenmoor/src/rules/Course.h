#pragma once
// The fixed course: 256 unit cells along +x, each empty or holding one of the four
// shared obstacles, with the ground and the goal cube at x = 132.
#include <array>
#include <memory>

#include "Obstaculo.h"
#include "TextureLoader.h"
#include "ViewVolume.h"

// Draws the course; implemented by the drawing layer.
class CoursePainter : public ObstaculoPainter {
public:
    // The ground's top and its front wall, reaching 10 cells past both ends of the course.
    virtual void ground(int length, unsigned grass, unsigned dirt, bool textured) = 0;
    // The goal cube, 3 on a side, standing at x.
    virtual void goal(float x, unsigned texture, bool textured) = 0;
};

class Course {
public:
    static constexpr int length = 256;
    static constexpr float goalX = 132;
    static constexpr float goalSize = 3;

    explicit Course(const TextureLoader& load);
    Course(const Course&) = delete;
    Course& operator=(const Course&) = delete;

    // The obstacle on cell i, or nullptr when the cell is empty or off the course.
    const Obstaculo* cell(int i) const;
    // The obstacle under the x coordinate (cell floor(x)), or nullptr.
    const Obstaculo* cellAt(double x) const;
    // Height of the ground under a runner whose left edge is at x.
    float groundUnder(float x) const;

    // The box the obstacle of cell i stands in, and the goal cube's box.
    static Box cellBox(int i, const Obstaculo& o);
    static Box goalBox();

    // The obstacles in cell order, then the ground, then the goal; an obstacle or the goal
    // that the view cannot show is left out (it would draw no pixel).
    void draw(bool textures, CoursePainter& painter, const ViewVolume& view = ViewVolume()) const;

    unsigned grass = 0;
    unsigned goal = 0;
    unsigned dirt = 0;

private:
    std::unique_ptr<Cubo> cubo_;
    std::unique_ptr<DobleCubo> dobleCubo_;
    std::unique_ptr<TripleCubo> tripleCubo_;
    std::unique_ptr<Pincho> pincho_;
    std::array<const Obstaculo*, length> cells_{};
};
