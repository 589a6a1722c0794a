#pragma once
// The 3D part of a frame: fixed state, projection, cameras, lights, the track, the
// obstacles and the player.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "Entity.h"

struct Settings;
class World;

// State set once after the window opens, ending with the 2D projection of the menu.
void startGl();
// Clears colour and depth: the start of a menu frame.
void clearScreen();
// Depth testing from the first game frame on.
void startDepthTest();
// Projection, camera, lights, material and render settings of a game frame.
void setupFrame(const Settings& settings);
class ScenePainter;
// The track and every obstacle in view shifted by the distance run, then the untextured player.
void drawWorld(const World& world, ScenePainter& painter);
// Switches lighting and the three lights off before the overlays.
void endLighting();

// Looks as display lists with their textures. Every entity of a kind shares one list: the
// files do not change while the game runs, so reading and compiling them once is enough.
// The lists go with the painter, which must go while the GL context lives.
class ScenePainter : public EntityPainter {
public:
    ScenePainter();
    ~ScenePainter() override;
    ScenePainter(const ScenePainter&) = delete;
    ScenePainter& operator=(const ScenePainter&) = delete;

    // Reads the files of every look in the world in the order its entities were made, so
    // that what is wrong with them is said before the first frame.
    void prepare(const World& world);
    void paint(const Look& look) override;
    // True when the look placed at (x, y, z) under the current model-view matrix would draw no
    // pixel of the view volume clip (projection times model-view) bounds; it is then not drawn.
    bool leftOut(const Look& look, const double clip[16], float x, float y, float z);
    // The normal current as it would be had every look left out been drawn: a model without
    // normals drawn next takes it.
    void settleNormal();

private:
    class CompiledModel;
    using ModelKey = std::tuple<std::string, const float*, const float*>;
    const CompiledModel& model(const Look& look);
    void prepare(const Look& look);  // reads its model and its texture
    // A look's list and texture found by the look's own pointers: the few looks of the world
    // are told apart without building a string for each of the hundred entities a frame.
    struct Drawn {
        const char* modelPath;
        const char* texturePath;
        const float* texU;
        const float* texV;
        const CompiledModel* model;
        unsigned texture;
    };
    const Drawn& drawn(const Look& look);

    std::map<ModelKey, std::unique_ptr<CompiledModel>> models_;
    std::deque<Drawn> drawn_;             // a deque, so that what it hands out stays put
    const float* unsetNormal_ = nullptr;  // left current by a look left out, not yet sent
};
