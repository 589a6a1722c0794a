#pragma once
// What the rules ask of the drawing: the scene objects, the lines of text and the
// screens call these; the platform implements them with OpenGL.
#include "Assets.h"
#include "Event.h"
#include "Vec3.h"

class Camera;
class Light;
class Text;

class Painter {
public:
    virtual ~Painter() = default;
    virtual Viewport viewport() const = 0;
    // Menus and result screens are always drawn filled.
    virtual void fillPolygons() = 0;
    virtual void drawText(const Text& text) = 0;

    // The level's scene: placed by the camera, lit by the light (none when the level has
    // no spot light), with the render settings in force.
    virtual void beginScene(const Camera& camera, const Light* light) = 0;
    virtual void drawPlain(ObjectKind kind, Vec3 position) = 0;
    // A ground end piece; turned: the end of the track, the start piece rotated to face back.
    virtual void drawEndPiece(Vec3 position, bool turned) = 0;
    // The player, stretched along z by the factor while in the air.
    virtual void drawCube(Vec3 position, float stretch) = 0;
    virtual void endScene() = 0;
};

// Told of every scene object built, so that the platform reads its model and texture.
class ObjectLoader {
public:
    virtual ~ObjectLoader() = default;
    virtual void objectBuilt(ObjectKind kind) = 0;
};
