/*
 * Keeps musicStarted in step with the player, so repeated level builds do not restart a running
 * track.
 */
#include "Music.h"

#include "Assets.h"
#include "GameState.h"

void startMusicIfNeeded(GameState& s, Music& music) {
    if (s.musicStarted) return;
    music.start(musicPath(s.level, s.settings.speed == Speed::Fast), s.settings.speed != Speed::Slow);
    s.musicStarted = true;
}

void stopMusic(GameState& s, Music& music) {
    music.halt();
    s.musicStarted = false;
}
