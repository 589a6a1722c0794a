#pragma once
// Every file the game opens, relative to the directory it runs from. The asset generator
// writes the same names; a unit test checks that each one exists in the play tree.

namespace assets {

inline constexpr const char* kObjectsDir = "../objects/";  // models, their MTL files and images
inline constexpr const char* kTreeModel = "../objects/arbolito.obj";
inline constexpr const char* kRockModel = "../objects/rock.obj";

inline constexpr const char* kRunnerTexture = "../texturas/tessel.png";
inline constexpr const char* kStoneTexture = "../texturas/stone.png";
inline constexpr const char* kSpikeTexture = "../texturas/pincho.png";
inline constexpr const char* kGrassTexture = "../texturas/mcgrass.png";
inline constexpr const char* kGoalTexture = "../texturas/zelk.jpg";
inline constexpr const char* kDirtTexture = "../texturas/dirt.png";

inline constexpr const char* kLogo = "../texturas/hbze.png";
inline constexpr const char* kPlayButton = "../texturas/play.png";
inline constexpr const char* kSettingsButton = "../texturas/settings.png";
inline constexpr const char* kQuitButton = "../texturas/quit.png";
inline constexpr const char* kPlayButtonActive = "../texturas/playactive.png";
inline constexpr const char* kSettingsButtonActive = "../texturas/settingsactive.png";
inline constexpr const char* kQuitButtonActive = "../texturas/quitactive.png";

inline constexpr const char* kSettingsTitle = "../texturas/settingstitle.png";
// The labels of the seven settings rows, in row order, and their selected forms.
inline constexpr const char* kSettingsLabels[7] = {
    "../texturas/speed.png",    "../texturas/wireframe.png", "../texturas/texturas.png", "../texturas/facint.png",
    "../texturas/lighting.png", "../texturas/direction.png", "../texturas/color.png",
};
inline constexpr const char* kSettingsLabelsActive[7] = {
    "../texturas/speedactive.png",    "../texturas/wireframeactive.png", "../texturas/texturasactive.png",
    "../texturas/facintactive.png",   "../texturas/lightingactive.png",  "../texturas/directionactive.png",
    "../texturas/coloractive.png",
};
inline constexpr const char* kValueOne = "../texturas/1.png";
inline constexpr const char* kValueTwo = "../texturas/2.png";
inline constexpr const char* kValueThree = "../texturas/3.png";
inline constexpr const char* kValueOn = "../texturas/on.png";
inline constexpr const char* kValueOff = "../texturas/off.png";

}  // namespace assets
