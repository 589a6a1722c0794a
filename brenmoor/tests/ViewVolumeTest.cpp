#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Course.h"
#include "LoopState.h"
#include "MainMenu.h"
#include "ObjModel.h"
#include "Runner.h"
#include "TestSupport.h"
#include "ViewVolume.h"

namespace {

// The game's projection (45 degrees, 640 / 480, 0.1 to 100) times the camera's look-at, as
// GLU builds them, column-major.
void clipMatrix(const CameraPlacement& c, float (&out)[16]) {
    const double f = 1 / std::tan(45.0 / 2 * M_PI / 180), aspect = 640.0f / 480.0f, n = 0.1, fa = 100;
    float p[16] = {};
    p[0] = float(f / aspect);
    p[5] = float(f);
    p[10] = float((fa + n) / (n - fa));
    p[11] = -1;
    p[14] = float(2 * fa * n / (n - fa));
    auto norm = [](double(&v)[3]) {
        double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        for (double& x : v) x /= l;
    };
    double fw[3] = {c.centre.x - c.eye.x, c.centre.y - c.eye.y, c.centre.z - c.eye.z};
    norm(fw);
    double up[3] = {c.up.x, c.up.y, c.up.z};
    double s[3] = {fw[1] * up[2] - fw[2] * up[1], fw[2] * up[0] - fw[0] * up[2], fw[0] * up[1] - fw[1] * up[0]};
    norm(s);
    double u[3] = {s[1] * fw[2] - s[2] * fw[1], s[2] * fw[0] - s[0] * fw[2], s[0] * fw[1] - s[1] * fw[0]};
    const double e[3] = {c.eye.x, c.eye.y, c.eye.z};
    float m[16] = {};
    for (int i = 0; i < 3; ++i) {
        m[i * 4 + 0] = float(s[i]);
        m[i * 4 + 1] = float(u[i]);
        m[i * 4 + 2] = float(-fw[i]);
    }
    m[12] = float(-(s[0] * e[0] + s[1] * e[1] + s[2] * e[2]));
    m[13] = float(-(u[0] * e[0] + u[1] * e[1] + u[2] * e[2]));
    m[14] = float(fw[0] * e[0] + fw[1] * e[1] + fw[2] * e[2]);
    m[15] = 1;
    multiplyMatrices(p, m, out);
}

// True when some point of a grid over the box's surface lands inside the view: the box
// draws pixels there.
bool sampledInside(const float (&clip)[16], const Box& b) {
    const int n = 8;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
            for (int k = 0; k <= n; ++k) {
                if (i % n && j % n && k % n) continue;  // the surface only
                const float p[3] = {b.min[0] + (b.max[0] - b.min[0]) * i / n, b.min[1] + (b.max[1] - b.min[1]) * j / n,
                                    b.min[2] + (b.max[2] - b.min[2]) * k / n};
                float c[4];
                for (int r = 0; r < 4; ++r)
                    c[r] = clip[r] * p[0] + clip[4 + r] * p[1] + clip[8 + r] * p[2] + clip[12 + r];
                if (c[3] > 0 && std::fabs(c[0]) < c[3] && std::fabs(c[1]) < c[3] && std::fabs(c[2]) < c[3]) return true;
            }
    return false;
}

}  // namespace

// Every camera the game can place: the three modes, the runner anywhere on its run and in
// the air, the mouse anywhere in the window (and past it, as in full screen).
TEST(ViewVolume, NeverLeavesOutAnObstacleOrTheGoalThatAnyCameraShows) {
    Course course(noTextures());
    Runner runner(noTextures());
    LoopState s;
    int shown = 0, leftOut = 0;
    for (CameraMode mode : {CameraMode::Follow, CameraMode::Side, CameraMode::Behind}) {
        s.cameraMode = mode;
        for (float mx : {-200.f, 0.f, 320.f, 639.f, 1900.f})
            for (float my : {0.f, 240.f, 479.f, 1080.f}) {
                s.mouseX = mx;
                s.mouseY = my;
                for (float x = 0; x <= 134; x += 1.7f)
                    for (float y : {0.f, 3.f, 8.f}) {
                        runner.x = x;
                        runner.y = y;
                        float clip[16];
                        clipMatrix(cameraFor(s, runner), clip);
                        const ViewVolume view(clip);
                        std::vector<Box> boxes = {Course::goalBox()};
                        for (int i = 0; i < Course::length; ++i)
                            if (course.cell(i)) boxes.push_back(Course::cellBox(i, *course.cell(i)));
                        for (const Box& b : boxes) {
                            const bool inside = sampledInside(clip, b);
                            if (inside) {
                                ASSERT_TRUE(view.mayShow(b)) << "box at x " << b.min[0] << ", runner x " << x;
                            }
                            (view.mayShow(b) ? shown : leftOut) += 1;
                        }
                    }
            }
    }
    EXPECT_GT(leftOut, shown) << "most of the course lies outside any one view";
}

TEST(ViewVolume, BoxesWhollyBeyondOneSideAreLeftOut) {
    Runner runner(noTextures());
    LoopState s;  // the follow camera, the mouse in the middle: eye (-3, 5, 10)
    float clip[16];
    clipMatrix(cameraFor(s, runner), clip);
    const ViewVolume view(clip);
    // Small boxes along the line of sight, at a distance d from the eye.
    const CameraPlacement cam = cameraFor(s, runner);
    const float fw[3] = {cam.centre.x - cam.eye.x, cam.centre.y - cam.eye.y, cam.centre.z - cam.eye.z};
    const float len = std::sqrt(fw[0] * fw[0] + fw[1] * fw[1] + fw[2] * fw[2]);
    auto at = [&](float d, float up = 0) {
        const float p[3] = {cam.eye.x + fw[0] / len * d, cam.eye.y + fw[1] / len * d + up, cam.eye.z + fw[2] / len * d};
        return Box{{p[0] - 0.01f, p[1] - 0.01f, p[2] - 0.01f}, {p[0] + 0.01f, p[1] + 0.01f, p[2] + 0.01f}};
    };
    struct {
        Box box;
        bool shown;
    } cases[] = {
        {at(11), true},                       // the point looked at
        {at(99), true},                       // just inside the far plane
        {at(101), false},                     // beyond it
        {at(-1), false},                      // behind the eye
        {at(0.05f), false},                   // before the near plane
        {at(20, 7), true},                    // above the line of sight, under the top side
        {at(20, 9), false},                   // above the top side (tan 22.5 x 20 = 8.3)
        {{{-30, 0, 0}, {-29, 1, 1}}, false},  // far to the left
        {{{-200, 0, 0}, {200, 1, 1}}, true},  // across the whole view
    };
    for (const auto& c : cases) EXPECT_EQ(view.mayShow(c.box), c.shown) << "box at x " << c.box.min[0];
    EXPECT_TRUE(ViewVolume().mayShow({{1e6f, 1e6f, 1e6f}, {1e6f, 1e6f, 1e6f}})) << "the default view sees all";
}

TEST(ViewVolume, CourseLeavesOutTheUnseenAndKeepsTheLastNormal) {
    Course course(noTextures());
    Runner runner(noTextures());
    LoopState s;
    float clip[16];
    clipMatrix(cameraFor(s, runner), clip);
    CourseRecorder painter;
    course.draw(true, painter, ViewVolume(clip));
    ASSERT_GE(painter.calls.size(), 3u);
    EXPECT_EQ(painter.calls.front(), "spike 10");
    EXPECT_LT(painter.calls.size(), 40u) << "the obstacles far ahead are left out";
    // Cell 128, a spike, is the last obstacle and out of sight; the goal too.
    EXPECT_EQ(painter.calls[painter.calls.size() - 2], "spike left out");
    EXPECT_EQ(painter.calls.back(), "ground 256");

    runner.x = 126;  // the goal and the last cells in sight: nothing left out at the end
    clipMatrix(cameraFor(s, runner), clip);
    painter.calls.clear();
    course.draw(true, painter, ViewVolume(clip));
    const std::vector<std::string> tail(painter.calls.end() - 4, painter.calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"cube 127", "spike 128", "ground 256", "goal 132"}));
}

TEST(ViewVolume, CompiledModelBoundsAndTheStateItLeaves) {
    using C = ModelCommand;
    auto cmd = [](C::Kind k, int material, float a = 0, float b = 0, float c = 0) {
        C x{k, material, {a, b, c}};
        return x;
    };
    const std::vector<C> commands = {
        cmd(C::UseMaterial, 0),
        cmd(C::BeginTriangles, -1),
        cmd(C::TexCoord, -1, 0.5f, 0.25f),
        cmd(C::Vertex, -1, 1, -2, 3),
        cmd(C::Vertex, -1, -1, 4, 0),
        cmd(C::Vertex, -1, 2, 0, -5),
        cmd(C::End, -1),
        cmd(C::UseMaterial, 2),
        cmd(C::BeginQuads, -1),
        cmd(C::Vertex, -1, 0, 0, 0),
        cmd(C::End, -1),
    };
    const Box b = commandBounds(commands);
    EXPECT_EQ(std::vector<float>(b.min, b.min + 3), (std::vector<float>{-1, -2, -5}));
    EXPECT_EQ(std::vector<float>(b.max, b.max + 3), (std::vector<float>{2, 4, 3}));

    const std::vector<C> left = leftStateOf(commands);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].kind, C::UseMaterial);
    EXPECT_EQ(left[0].material, 2) << "the last material set stays in force";
    EXPECT_EQ(left[1].kind, C::TexCoord);
    EXPECT_FLOAT_EQ(left[1].v[1], 0.25f);
    EXPECT_TRUE(leftStateOf({cmd(C::BeginQuads, -1), cmd(C::Vertex, -1), cmd(C::End, -1)}).empty())
        << "a model without materials leaves nothing";
}
