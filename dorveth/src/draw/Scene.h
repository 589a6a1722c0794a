#pragma once
// The 3D part of a frame: fixed state, projection, cameras, lights, the track, the
// obstacles and the player.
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
// The track and every obstacle shifted by the distance run, then the untextured player.
void drawWorld(const World& world, EntityPainter& painter);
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

private:
    class CompiledModel;
    using ModelKey = std::tuple<std::string, const float*, const float*>;
    const CompiledModel& model(const Look& look);
    void prepare(const Look& look);  // reads its model and its texture

    std::map<ModelKey, std::unique_ptr<CompiledModel>> models_;
};
