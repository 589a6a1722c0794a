#pragma once
// The playing scene in GL: the course and its pieces through the painter, the runner's
// cube, and the render state of a playing frame.
#include "PiecePainter.h"
#include "Textures.h"

struct Camera;
struct Settings;

class GlPainter : public PiecePainter {
public:
    void course(unsigned galaxy, unsigned floor, bool texturesOn) override;
    void block(float x, float y, float z, unsigned texture) override;
    void triple(float x, float y, float z) override;
    void spike(float x, float y, float z) override;

    // For this frame's matrices, before course(): course() then leaves the sky box to
    // drawSky(), to be drawn after the rest of the scene, so that the depth test turns away
    // what the pieces, the runner and the model hide before it is textured and lit; and, when
    // polygons are filled, drawSky() leaves out the rows that the floor covers whole, which
    // it could only fail there. Only the course's end wall touches the ground, so the order
    // can change pixels only where that wall shows: while it shows, course() draws the sky
    // right after the floor, as always.
    void planSky(bool filled);
    // The sky box that course() left, if any.
    void drawSky();
    // After the pieces: texturing off again.
    void endPieces();

private:
    struct Sky {
        unsigned galaxy = 0;
        bool texturesOn = false;
        bool pending = false;
    };
    // Texturing stays on from one block to the next: every switch of it makes GL prepare
    // its drawing anew at the next draw, for the very same state.
    void texturing(bool on);
    bool texturing_ = false;
    Sky sky_;
    bool skyLast_ = false;
    int rowsUnderFloor_ = 0;
};

// The runner's cube, rolled by spin degrees, its bottom middle at (x, y).
void drawRunner(int spin, bool texturesOn, unsigned front, unsigned side, float x, float y);

// Whether, for this frame's matrices, the sky's back wall alone covers every pixel of the
// window when polygons are filled: then the frame needs no colour clear.
bool skyCoversWindow(bool filled);

// Polygon mode and shade model from the settings.
void setRenderModes(const Settings& settings);
void lookAt(const Camera& camera);
// Light 0 at its place in the world, in the settings' colour, when lighting is on.
void setLight(const Settings& settings);

// The textures a playing frame draws with: all 0 when it draws none.
struct SceneTextures {
    unsigned galaxy = 0, floor = 0, cube = 0, wall = 0, block = 0;
};
SceneTextures sceneTextures(bool textured, const Textures& textures);

void enableLighting(const Settings& settings);
// Lighting off and polygons filled again, for the overlays.
void endScene(const Settings& settings);
