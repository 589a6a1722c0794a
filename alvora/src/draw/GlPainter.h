#pragma once
// The OpenGL side of the game: the scene objects' models, textures and materials, the
// level's scene with its render settings and spot light, and the text lines.
#include <GL/gl.h>

#include <map>
#include <string>

#include "ObjModel.h"
#include "Occlusion.h"
#include "Painter.h"
#include "Settings.h"
#include "TextPainter.h"
#include "Textures.h"

class GlPainter : public Painter, public ObjectLoader {
public:
    explicit GlPainter(const Settings& settings);

    Viewport viewport() const override;
    void fillPolygons() override;
    void drawText(const Text& text) override { text_.draw(text); }
    void beginScene(const Camera& camera, const Light* light) override;
    void drawPlain(ObjectKind kind, Vec3 position) override;
    void drawEndPiece(Vec3 position, bool turned) override;
    void drawCube(Vec3 position, float stretch) override;
    void endScene() override;

    // Reads the model and texture of a kind the first time one is built, and writes what
    // their reading said for every object built; a model that cannot be read ends the
    // program with status 1.
    void objectBuilt(ObjectKind kind) override;

    // After a video mode change: when the GL context was replaced, upload everything again.
    void afterModeChange();

private:
    struct Texture {
        RgbImage image;
        GLuint name = 0;
    };
    struct Kind {
        FlatArrays arrays;
        float lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};  // the model's bounding box
        std::vector<Occluder> occluders;
        Texture* texture = nullptr;
        std::string warning, error;  // what the loader said when it read the model
        bool loaded = false;
    };

    void loadModel(ObjectKind kind, Kind& k);
    void upload(Texture& t);
    void applyMaterial(ObjectKind kind);
    void drawArrays(ObjectKind kind);
    bool outOfView(const Kind& k, const GLfloat* clip) const;

    const Settings& settings_;
    TextPainter text_;
    std::map<ObjectKind, Kind> kinds_;
    std::map<std::string, Texture> textures_;  // by file name: the ground pieces share one
    GLuint probe_ = 0;                         // tells whether the context survived a mode change
    GLfloat projection_[16] = {};              // of the scene being drawn
    GLint viewport_[4] = {};                   // of the scene being drawn
    DrawRuns runs_;                            // kept from draw to draw, so that it allocates once
};
