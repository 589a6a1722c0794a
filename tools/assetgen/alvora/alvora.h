#pragma once
// Assets of alvora, each written under the play tree's root at the path the game opens it by:
// scene models, their textures and the level file (the fonts are copied by main).
#include <string>

namespace alvora {

bool writeModels(const std::string& root);
bool writeTextures(const std::string& root);
bool writeLevel(const std::string& root);

}  // namespace alvora
