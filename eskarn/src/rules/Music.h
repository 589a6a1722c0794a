#pragma once
// What the rules ask of the music; the platform plays it (SDL2_mixer), tests record it.
#include <string>

class Music {
public:
    virtual ~Music() = default;
    // Loads the track; plays it once through when play is set.
    virtual void start(const std::string& path, bool play) = 0;
    virtual void halt() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
};

struct GameState;

// Starts the music of the current level and speed unless it is already started; slow
// runs load the track but stay silent.
void startMusicIfNeeded(GameState& s, Music& music);
// Stops the music; the next level start plays it again.
void stopMusic(GameState& s, Music& music);
