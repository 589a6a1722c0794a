#pragma once
// Every file the game opens, relative to the directory it runs from. The asset generator
// writes the same names; a unit test checks that each one exists in the play tree.

namespace assets {

inline constexpr const char* kObjectsDir = "../objects/";  // models, their MTL files and images
inline constexpr const char* kTreeModel = "../objects/arbolito.obj";
inline constexpr const char* kRockModel = "../objects/rock.obj";
// Named inside the models' own files, beside them.
inline constexpr const char* kTreeMaterials = "../objects/arbolito.mtl";
inline constexpr const char* kBarkImage = "../objects/bark.png";
inline constexpr const char* kLeavesImage = "../objects/leaves.png";
inline constexpr const char* kRockMaterials = "../objects/rock.mtl";
inline constexpr const char* kRockImage = "../objects/rock.png";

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
    "../texturas/speedactive.png",  "../texturas/wireframeactive.png", "../texturas/texturasactive.png",
    "../texturas/facintactive.png", "../texturas/lightingactive.png",  "../texturas/directionactive.png",
    "../texturas/coloractive.png",
};
inline constexpr const char* kValueOne = "../texturas/1.png";
inline constexpr const char* kValueTwo = "../texturas/2.png";
inline constexpr const char* kValueThree = "../texturas/3.png";
inline constexpr const char* kValueOn = "../texturas/on.png";
inline constexpr const char* kValueOff = "../texturas/off.png";

// Every file above, once.
inline constexpr const char* kAllFiles[] = {
    kTreeModel,
    kRockModel,
    kTreeMaterials,
    kBarkImage,
    kLeavesImage,
    kRockMaterials,
    kRockImage,
    kRunnerTexture,
    kStoneTexture,
    kSpikeTexture,
    kGrassTexture,
    kGoalTexture,
    kDirtTexture,
    kLogo,
    kPlayButton,
    kSettingsButton,
    kQuitButton,
    kPlayButtonActive,
    kSettingsButtonActive,
    kQuitButtonActive,
    kSettingsTitle,
    kSettingsLabels[0],
    kSettingsLabels[1],
    kSettingsLabels[2],
    kSettingsLabels[3],
    kSettingsLabels[4],
    kSettingsLabels[5],
    kSettingsLabels[6],
    kSettingsLabelsActive[0],
    kSettingsLabelsActive[1],
    kSettingsLabelsActive[2],
    kSettingsLabelsActive[3],
    kSettingsLabelsActive[4],
    kSettingsLabelsActive[5],
    kSettingsLabelsActive[6],
    kValueOne,
    kValueTwo,
    kValueThree,
    kValueOn,
    kValueOff,
};

}  // namespace assets
