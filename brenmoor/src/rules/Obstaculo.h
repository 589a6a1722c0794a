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
};

class Obstaculo {
public:
    Obstaculo(float height, unsigned texture, bool deadly)
        : height(height), texture(texture), deadly(deadly) {}
    virtual ~Obstaculo() = default;
    Obstaculo(const Obstaculo&) = delete;
    Obstaculo& operator=(const Obstaculo&) = delete;

    virtual void draw(int cell, bool textures, ObstaculoPainter& painter) const = 0;

    const float height;
    const unsigned texture;
    const bool deadly;
};

class Cubo : public Obstaculo {
public:
    explicit Cubo(const TextureLoader& load);
    void draw(int cell, bool textures, ObstaculoPainter& painter) const override;
};

class DobleCubo : public Obstaculo {
public:
    explicit DobleCubo(const TextureLoader& load);
    void draw(int cell, bool textures, ObstaculoPainter& painter) const override;
};

class TripleCubo : public Obstaculo {
public:
    explicit TripleCubo(const TextureLoader& load);
    void draw(int cell, bool textures, ObstaculoPainter& painter) const override;
};

class Pincho : public Obstaculo {
public:
    explicit Pincho(const TextureLoader& load);
    void draw(int cell, bool textures, ObstaculoPainter& painter) const override;
};
