# Sourced by the launcher and written into every installed game command, so both decide alike.
# SDL cannot open audio without a sound server or an ALSA playback device (eskarn then ends at
# once), so with neither, and no driver chosen by the person, the game gets SDL's dummy driver.
# hexabound_audio_fallback <game> <yes|no: the game has sound>
hexabound_audio_present() {
  [ -n "${PULSE_SERVER:-}" ] && return 0
  if [ -n "${XDG_RUNTIME_DIR:-}" ] && { [ -S "$XDG_RUNTIME_DIR/pulse/native" ] || [ -S "$XDG_RUNTIME_DIR/pipewire-0" ]; }; then
    return 0
  fi
  for hexabound_pcm in /dev/snd/pcmC*D*p; do
    [ -e "$hexabound_pcm" ] && return 0
  done
  return 1
}
hexabound_audio_fallback() {
  [ -n "${SDL_AUDIODRIVER:-}" ] && return 0
  hexabound_audio_present && return 0
  SDL_AUDIODRIVER=dummy
  export SDL_AUDIODRIVER
  # Only a game with sound has anything to tell.
  [ "$2" = yes ] && echo "hexabound: no audio device found: $1 plays silently" >&2
  return 0
}
