#pragma once
// What the camera can see, as the combined projection and model-view matrix. Used to leave
// out pieces of the world that lie wholly outside the view: such a piece draws no pixel.

// An axis-aligned box in world units.
struct Box {
    float min[3];
    float max[3];
};

class ViewVolume {
public:
    // Sees everything: nothing is ever left out.
    ViewVolume() = default;
    // From the 16 values of projection × model-view, column by column (as GL stores them).
    explicit ViewVolume(const float (&clip)[16]);

    // False only when every corner of the box lies beyond one and the same side of the
    // view (left, right, bottom, top, near or far), with a margin for rounding.
    bool mayShow(const Box& box) const;

private:
    bool all_ = true;
    float m_[16] = {};
};

// The column-major product a × b of two 4 × 4 matrices.
void multiplyMatrices(const float (&a)[16], const float (&b)[16], float (&out)[16]);
