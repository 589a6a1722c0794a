#include "ViewVolume.h"

#include <cmath>

ViewVolume::ViewVolume(const float (&clip)[16]) : all_(false) {
    for (int i = 0; i < 16; ++i) m_[i] = clip[i];
}

bool ViewVolume::mayShow(const Box& box) const {
    if (all_) return true;
    // outside[p] stays true while every corner so far lies beyond side p.
    bool outside[6] = {true, true, true, true, true, true};
    for (int corner = 0; corner < 8; ++corner) {
        const float p[3] = {corner & 1 ? box.max[0] : box.min[0], corner & 2 ? box.max[1] : box.min[1],
                            corner & 4 ? box.max[2] : box.min[2]};
        float c[4];
        for (int row = 0; row < 4; ++row)
            c[row] = m_[row] * p[0] + m_[4 + row] * p[1] + m_[8 + row] * p[2] + m_[12 + row];
        const float w = c[3];
        for (int axis = 0; axis < 3; ++axis) {
            // Beyond a side only by more than rounding could account for.
            const float margin = 4e-6f * (std::fabs(c[axis]) + std::fabs(w)) + 1e-6f;
            if (!(c[axis] - w > margin)) outside[2 * axis] = false;
            if (!(-c[axis] - w > margin)) outside[2 * axis + 1] = false;
        }
    }
    for (bool o : outside)
        if (o) return false;
    return true;
}

void multiplyMatrices(const float (&a)[16], const float (&b)[16], float (&out)[16]) {
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a[k * 4 + row] * b[col * 4 + k];
            out[col * 4 + row] = s;
        }
}
