#pragma once
// What the camera can see, in the coordinates of the current model-view matrix: things
// wholly outside it are left undrawn, which changes no pixel.

class Frustum {
public:
    // The six planes of the current projection and model-view matrices.
    static Frustum current();
    // False only when the sphere lies wholly outside one of the planes.
    bool sees(float x, float y, float z, float radius) const;

private:
    float planes_[6][4] = {};
};
