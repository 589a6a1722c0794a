#pragma once
// The things on the course that kill. (x, y, z) is the middle of a piece's bottom face.
class PiecePainter;

class Obstaculo {
public:
    Obstaculo(float x, float y, float z) : x(x), y(y), z(z) {}
    virtual ~Obstaculo() = default;
    virtual void draw(PiecePainter& painter) const = 0;
    virtual float getX() const;
    virtual float getY() const;

    float x, y, z;
};

// A blue square pyramid, base 1 x 1, height 1.
class Pincho : public Obstaculo {
public:
    using Obstaculo::Obstaculo;
    void draw(PiecePainter& painter) const override;
};
