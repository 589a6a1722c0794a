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
};

// The runner's cube, rolled by spin degrees, its bottom middle at (x, y).
void drawRunner(int spin, bool texturesOn, unsigned front, unsigned side, float x, float y);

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
