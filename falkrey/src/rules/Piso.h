#pragma once
// The surfaces of the course. (x, y, z) is the middle of a piece's bottom face.
class PiecePainter;

class Piso {
public:
    Piso(float x, float y, float z) : x(x), y(y), z(z) {}
    virtual ~Piso() = default;
    virtual void draw(PiecePainter& painter, unsigned texture) const = 0;
    virtual float getX() const;
    virtual float getY() const;

    float x, y, z;
};

// A unit cube, x +-0.5, y 0..1, z +-0.5, drawn with the texture it is given.
class Bloque : public Piso {
public:
    using Piso::Piso;
    void draw(PiecePainter& painter, unsigned texture) const override;
};

// A 1 x 1 x 3 box across the track, one colour per face; ignores the texture.
class Triple : public Piso {
public:
    using Piso::Piso;
    void draw(PiecePainter& painter, unsigned texture) const override;
};
