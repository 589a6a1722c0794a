#pragma once
// Every file the game opens, relative to the directory it runs from.
#include <array>
#include <cstdint>

namespace assets {

// The largest file of each kind the game opens: far above any file of its kind the game comes
// with, far below what keeps a reader busy.
constexpr std::uintmax_t kMiB = 1024 * 1024;
constexpr std::uintmax_t kModelBytes = 8 * kMiB;  // models and the material files they name
constexpr std::uintmax_t kImageBytes = 32 * kMiB;
constexpr std::uintmax_t kMusicBytes = 32 * kMiB;

// Each path climbs one level first, so the run directory must sit beside assets. String literals
// last as long as the program, which lets a Look or an Obstacle keep the bare pointer without
// owning it.
constexpr const char* kPlayerModel = "../assets/player.obj";
constexpr const char* kPlatformModel = "../assets/platform.obj";
constexpr const char* kSpikeModel = "../assets/spike.obj";

constexpr const char* kPlatformTexture = "../assets/slab.png";
// The extension matters: texture loading picks its decoder from it, so a replacement in another
// format needs a new name here.
constexpr const char* kSpikeTexture = "../assets/stone.jpg";
constexpr const char* kTrackTopTexture = "../assets/grass_top.png";
constexpr const char* kTrackSideTexture = "../assets/grass_sd.png";

// Also the probe for the run directory: main looks for this file at startup and prints its advice
// when it is missing.
constexpr const char* kMenu = "../assets/menu.png";
constexpr const char* kLogo = "../assets/UI/hb3d.png";
constexpr const char* kPrompt = "../assets/UI/prompt.png";
constexpr const char* kProgressFrame = "../assets/UI/progress_frame.png";
constexpr const char* kPausePanel = "../assets/UI/pausa.png";
constexpr const char* kYes = "../assets/UI/yes.png";
constexpr const char* kNo = "../assets/UI/no.png";
// Valid indices are 0 to 2. kAll names the elements one by one, so a fourth picture needs a larger
// array here, a line there and a higher count.
constexpr const char* kSpeed[3] = {"../assets/UI/v1.png", "../assets/UI/v2.png", "../assets/UI/v3.png"};
constexpr const char* kNumber[3] = {"../assets/UI/uno.png", "../assets/UI/dos.png", "../assets/UI/tres.png"};
constexpr const char* kWin = "../assets/win.png";

constexpr const char* kMusic = "../assets/bgtrack.ogg";

// All of the above, for the check that the play tree holds every one; a new path goes here too.
constexpr std::array<const char*, 22> kAll = {kPlayerModel,
                                              kPlatformModel,
                                              kSpikeModel,
                                              kPlatformTexture,
                                              kSpikeTexture,
                                              kTrackTopTexture,
                                              kTrackSideTexture,
                                              kMenu,
                                              kLogo,
                                              kPrompt,
                                              kProgressFrame,
                                              kPausePanel,
                                              kYes,
                                              kNo,
                                              kSpeed[0],
                                              kSpeed[1],
                                              kSpeed[2],
                                              kNumber[0],
                                              kNumber[1],
                                              kNumber[2],
                                              kWin,
                                              kMusic};

}  // namespace assets
