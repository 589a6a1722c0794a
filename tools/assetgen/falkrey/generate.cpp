// Writes every asset of the falkrey play tree.
#include "falkrey_assets.h"
#include "files.h"
#include "mesh.h"
#include "music.h"

namespace {

bool writeModel(const std::string& path) {
    // The game's name in block letters; the game scales it to a twentieth.
    ag::Mesh text = ag::solidBlockText("HEXABOUND", 3.0f, 6.0f);
    ag::ObjOptions options;
    options.objectName = "HEXABOUND_VX";
    return ag::writeObj(path, text, "", options);
}

bool writeMusic(const std::string& path) {
    ag::SongStyle style;
    style.bpm = 136.0f;
    style.bars = 8;
    style.rootNote = 52;  // E3
    style.minor = true;
    style.seed = 606;
    return ag::writeMp3(path, ag::synthesizeLoop(style));
}

bool generate(const std::string& out) {
    return ag::writeFile(out + "/posicion_obstaculos.txt", falkrey::courseText()) &&
           falkrey::writeTextures(out + "/texturas") && falkrey::writeScreens(out + "/texturas") &&
           writeModel(out + "/HEXABOUND VX.obj") && writeMusic(out + "/audio/audio_partida.mp3");
}

}  // namespace

int main(int c, char** v) { return ag::generatorMain(c, v, generate); }
