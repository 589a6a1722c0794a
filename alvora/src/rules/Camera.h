#pragma once
// The follow camera: a preset eye vector from the player, turned by yaw and pitch from
// the mouse and scaled by the zoom. Up on screen is -z.
#include "Vec3.h"

class Object;

// v turned about axis by angle radians (Rodrigues' formula). A zero axis leaves v as it is.
Vec3 rotate(Vec3 v, Vec3 axis, float angle);

class Camera {
public:
    explicit Camera(Vec3 eyeVector) : eyeVector(eyeVector) {}

    // After the player has moved: reads the mouse and places the eye.
    void update(int mouseX, int mouseY);
    void zoomIn();
    void zoomOut();
    void nextView();
    void setMouseLook(bool on) { mouseLook = on; }

    // What the scene is seen from and looks at, as of the last update.
    Vec3 eye() const { return eye_; }
    Vec3 center() const { return center_; }
    static constexpr Vec3 up() { return {0, 0, -1}; }

    Vec3 eyeVector;
    float yaw = 0, pitch = 0;  // degrees
    int previousMouseX = 0, previousMouseY = 0;
    int mouseX = 0, mouseY = 0;
    const Object* target = nullptr;
    bool mouseLook = false;
    float zoom = 1.0f;
    float sensitivity = 0.5f;  // degrees per pixel
    int view = 0;

private:
    Vec3 eye_, center_;
};
