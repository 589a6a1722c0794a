#pragma once
// Assets of alvora, written under the play tree's "assets/": scene models, their textures,
// the fonts and the level file.
#include <string>

namespace alvora {

bool writeModels(const std::string& objectDir);
bool writeTextures(const std::string& textureDir);
bool writeLevel(const std::string& levelDir);

}  // namespace alvora
