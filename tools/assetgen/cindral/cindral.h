#pragma once
// Writers of the cindral play tree: textures, overlay pictures and the hero model.
#include <string>

namespace cindral_assets {

bool writeSceneTextures(const std::string& root);    // course atlas, spikes, player cube
bool writeOverlayPictures(const std::string& root);  // font, controls, pause pictures
bool writeHero(const std::string& root);             // hero model and its texture

}  // namespace cindral_assets
