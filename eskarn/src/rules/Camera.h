#pragma once
// The orbit camera around the player.

struct Vec3f {
    float x = 0, y = 0, z = 0;
};

struct Camera {
    Vec3f eye{0, 1.5f, 6};
    Vec3f target{0, 0, 0};
    float yaw = 180;        // degrees
    float pitch = -13;      // degrees
    float distance = -6;    // negative; kept in [kNearest, kFarthest] by the wheel
    int preset = 1;         // 1 to 3
    bool rotating = false;  // mouse motion orbits

    static constexpr float kNearest = -3;
    static constexpr float kFarthest = -11;
};

// The eye from the target, the orbit angles and the distance.
void recomputeEye(Camera& c);
// Back to the first orbit values of a level; the eye keeps its place until the next move.
void resetOrbit(Camera& c);
// Presets 1 -> 2 -> 3 -> 1, each with its own angles.
void nextPreset(Camera& c);
// One wheel notch: y > 0 comes closer, y < 0 goes away.
void wheel(Camera& c, int y);
// Mouse motion while the right button holds the orbit.
void orbit(Camera& c, int xrel, int yrel);

// The points given to the look-at: eye and target raised to the centre of the player cube.
struct LookAt {
    Vec3f eye, target;
};
LookAt lookAt(const Camera& c);
