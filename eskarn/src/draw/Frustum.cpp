#include "Frustum.h"

#include <GL/gl.h>

#include <cmath>

Frustum Frustum::current() {
    float mv[16], p[16], m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, mv);
    glGetFloatv(GL_PROJECTION_MATRIX, p);
    // m = p * mv, column-major as GL keeps them.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += p[k * 4 + r] * mv[c * 4 + k];
            m[c * 4 + r] = sum;
        }
    auto row = [&](int r, int c) { return m[c * 4 + r]; };
    Frustum f;
    // Left, right, bottom, top, near, far: the last row plus or minus each of the others.
    for (int i = 0; i < 6; ++i) {
        const int axis = i / 2;
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        float* plane = f.planes_[i];
        for (int c = 0; c < 4; ++c) plane[c] = row(3, c) + sign * row(axis, c);
        const float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
        if (length > 0)
            for (int c = 0; c < 4; ++c) plane[c] /= length;
    }
    return f;
}

bool Frustum::sees(float x, float y, float z, float radius) const {
    for (const auto& plane : planes_)
        if (plane[0] * x + plane[1] * y + plane[2] * z + plane[3] < -radius) return false;
    return true;
}
