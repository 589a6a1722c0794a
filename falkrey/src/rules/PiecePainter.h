#pragma once
// What the course and its pieces ask of the drawing layer. The pieces say what to draw and
// where; the drawing layer implements this with GL.

class PiecePainter {
public:
    virtual ~PiecePainter() = default;
    // The ground, the textured floor along the track and the sky box. Texture names are 0
    // when textures are off; texturesOn picks the floor and sky colours.
    virtual void course(unsigned galaxy, unsigned floor, bool texturesOn) = 0;
    // Each piece stands on (x, y, z), the middle of its bottom face.
    virtual void block(float x, float y, float z, unsigned texture) = 0;
    virtual void triple(float x, float y, float z) = 0;
    virtual void spike(float x, float y, float z) = 0;
};
