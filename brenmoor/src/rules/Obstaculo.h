#pragma once
// The four obstacle kinds of the course. Each draws itself through a painter, so the
// shapes stay here while the GL calls live in the drawing layer.
#include "TextureLoader.h"

class ObstaculoPainter {
public:
    virtual ~ObstaculoPainter() = default;
    // Each call draws one shape standing on cell `cell`, textured when `textured`.
    virtual void unitCube(int cell, unsigned texture, bool textured) = 0;
    virtual void column(int cell, int height, unsigned texture, bool textured) = 0;
    virtual void pyramid(int cell, unsigned texture, bool textured) = 0;
    // Leave the current normal, colour and texture coordinate as drawing a box or the
    // pyramid would have left them, without drawing: what follows a left-out shape is
    // lit and coloured as if it had been drawn.
    virtual void boxLeftOut() = 0;
    virtual void pyramidLeftOut() = 0;
};

class Obstaculo {
public:
    Obstaculo(float height, unsigned texture, bool deadly) : height(height), texture(texture), deadly(deadly) {}
    virtual ~Obstaculo() = default;
    Obstaculo(const Obstaculo&) = delete;
    Obstaculo& operator=(const Obstaculo&) = delete;

    virtual void draw(int cell, bool textures, ObstaculoPainter& painter) const = 0;
    // In place of draw, for an obstacle that the view cannot show.
    virtual void leaveOut(ObstaculoPainter& painter) const = 0;

    const float height;
    const unsigned texture;
    const bool deadly;
};

class Cubo : public Obstaculo {
public:
    explicit Cubo(const TextureLoader& load);
    void draw(int cell, bool textures, ObstaculoPainter& painter) const override;
    void leaveOut(ObstaculoPainter& painter) const override;
};

class DobleCubo : public Obstaculo {
public:
    explicit DobleCubo(const TextureLoader& load);
    void draw(int cell, bool textures, ObstaculoPainter& painter) const override;
    void leaveOut(ObstaculoPainter& painter) const override;
};

class TripleCubo : public Obstaculo {
public:
    explicit TripleCubo(const TextureLoader& load);
    void draw(int cell, bool textures, ObstaculoPainter& painter) const override;
    void leaveOut(ObstaculoPainter& painter) const override;
};

class Pincho : public Obstaculo {
public:
    explicit Pincho(const TextureLoader& load);
    void draw(int cell, bool textures, ObstaculoPainter& painter) const override;
    void leaveOut(ObstaculoPainter& painter) const override;
};
