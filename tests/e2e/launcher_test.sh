#!/usr/bin/env bash
# The launcher as people type it: help on standard output with status 0; an unknown game (and
# no game) named back with the list of names and status 2; names in any case; a game with no
# display to play on refused with one line and status 1, before it installs or builds anything;
# the verdict line of `test` also after a failed build; HEXABOUND_JOBS; a quiet build before
# frames compare's verdict; a game played first leaving a build by hand its tests; and the audio
# rule it shares with the installed commands.
launcher=$1
shift
here=$(cd "$(dirname "$launcher")" && pwd)
fail=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for args in help -h --help; do
  out=$("$launcher" $args 2>"$scratch/err"); rc=$?
  if [ "$rc" -ne 0 ] || [ -s "$scratch/err" ]; then echo "'hexabound $args' exited $rc or wrote to stderr"; fail=1; fi
  case "$out" in "usage: hexabound play <game>"*) ;; *) echo "'hexabound $args' printed: $out"; fail=1 ;; esac
done

for args in "play nonsense" "play" "bench nonsense" "bench --player nonsense" "frames nonsense out"; do
  out=$("$launcher" $args 2>&1); rc=$?
  if [ "$rc" -ne 2 ]; then echo "'hexabound $args' exited $rc, expected 2"; fail=1; fi
  for g in "$@"; do
    case "$out" in *"$g"*) ;; *) echo "'hexabound $args' does not list $g"; fail=1 ;; esac
  done
done
case "$("$launcher" play nonsense 2>&1)" in *"'nonsense'"*) ;; *) echo "'hexabound play nonsense' does not name nonsense back"; fail=1 ;; esac

for g in "$@"; do
  for name in "$g" "${g^}" "${g^^}"; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$launcher" play "$name" 2>&1); rc=$?
    if [ "$rc" -ne 1 ]; then echo "'hexabound play $name' without a display exited $rc, expected 1"; fail=1; fi
    case "$out" in
      *"no display to play $g on"*) ;;
      *) echo "'hexabound play $name' without a display said: $out"; fail=1 ;;
    esac
    if [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ]; then echo "'hexabound play $name' without a display said more than one line"; fail=1; fi
  done
done

# A build that fails: a cmake that configures but cannot build stands in for the real one, and
# notes how it was called. HEXABOUND_JOBS holds the build to that many jobs.
mkdir -p "$scratch/bin"
printf '#!/bin/sh\necho "$*" >>"%s"\ncase "$1" in --build) exit 1 ;; esac\nexit 0\n' "$scratch/cmake.calls" >"$scratch/bin/cmake"
chmod +x "$scratch/bin/cmake"
out=$(PATH="$scratch/bin:$PATH" HEXABOUND_JOBS=3 HEXABOUND_BUILD_DIR="$scratch/build" "$launcher" test 2>&1); rc=$?
last=$(printf '%s\n' "$out" | tail -n 1)
if [ "$rc" -eq 0 ] || [ "$last" != "hexabound: tests FAILED (the build failed), sanitized tests not run, fuzz smoke not run" ]; then
  echo "'hexabound test' after a failed build exited $rc and ended on: $last"; fail=1
fi
grep -q -- "^--build $scratch/build -j 3\$" "$scratch/cmake.calls" ||
  { echo "'HEXABOUND_JOBS=3 hexabound test' built with: $(grep -- --build "$scratch/cmake.calls")"; fail=1; }
for jobs in 0 -2 many 3x; do
  out=$(PATH="$scratch/bin:$PATH" HEXABOUND_JOBS=$jobs HEXABOUND_BUILD_DIR="$scratch/build" "$launcher" test 2>&1); rc=$?
  [ "$rc" -eq 2 ] && [ "$out" = "hexabound: HEXABOUND_JOBS must be a positive whole number, not '$jobs'" ] ||
    { echo "'HEXABOUND_JOBS=$jobs hexabound test' exited $rc and said: $out"; fail=1; }
done

# frames compare says its verdict and nothing of the build before it.
mkdir -p "$scratch/build/tools/bench"
printf '#!/bin/sh\necho "frames: all 2 shots are the same"\n' >"$scratch/build/tools/bench/hexabound_frames"
chmod +x "$scratch/build/tools/bench/hexabound_frames"
printf '#!/bin/sh\necho "[100%%] Built target hexabound_frames"\n' >"$scratch/bin/cmake"
out=$(PATH="$scratch/bin:$PATH" HEXABOUND_BUILD_DIR="$scratch/build" "$launcher" frames compare "$scratch/a" "$scratch/b" 2>&1)
[ "$out" = "frames: all 2 shots are the same" ] || { echo "'hexabound frames compare' printed: $out"; fail=1; }

# A game played first leaves the tree of a build by hand with its tests: play configures a tree
# of its own (the real configure; the builds are skipped, so the game does not start).
real_cmake=$(PATH=${PATH#"$scratch/bin:"} command -v cmake)
printf '#!/bin/sh\ncase "$1" in --build) exit 0 ;; esac\nexec "%s" "$@"\n' "$real_cmake" >"$scratch/bin/cmake"
if [ -n "$real_cmake" ] && [ $# -gt 0 ]; then
  PATH="$scratch/bin:$PATH" DISPLAY=:99 HEXABOUND_BUILD_DIR="$scratch/build" "$launcher" play "$1" >"$scratch/play.log" 2>&1
  [ -f "$scratch/build-play/CMakeCache.txt" ] || { echo "'hexabound play $1' configured no tree of its own:"; cat "$scratch/play.log"; fail=1; }
  (cd "$here" && PATH="$scratch/bin:$PATH" cmake -S . -B "$scratch/build" >/dev/null && ctest --test-dir "$scratch/build" -N) >"$scratch/by-hand.log" 2>&1
  grep -q "^Total Tests: [1-9]" "$scratch/by-hand.log" ||
    { echo "after 'hexabound play $1', the build by hand has no tests:"; tail -n 5 "$scratch/by-hand.log"; fail=1; }
fi

# The audio rule: a driver the person chose is kept, a sound server is used, and with neither
# a game gets the dummy driver, with a line only when it has sound to lose.
audio() {  # audio <game> <yes|no> [VAR=value...]: prints the driver, then what was said
  local game=$1 sound=$2
  shift 2
  env -u PULSE_SERVER -u SDL_AUDIODRIVER XDG_RUNTIME_DIR="$scratch" "$@" sh -c \
    '. "$0"; hexabound_audio_fallback "$1" "$2" 2>&1; echo "driver=${SDL_AUDIODRIVER:-}"' \
    "$here/share/audio-fallback.sh" "$game" "$sound"
}
[ "$(audio eskarn yes SDL_AUDIODRIVER=alsa)" = "driver=alsa" ] || { echo "a chosen audio driver is not kept"; fail=1; }
[ "$(audio eskarn yes PULSE_SERVER=unix:/nowhere)" = "driver=" ] || { echo "a sound server is not used"; fail=1; }
if ! compgen -G "/dev/snd/pcmC*D*p" >/dev/null; then
  expected=$'hexabound: no audio device found: eskarn plays silently\ndriver=dummy'
  [ "$(audio eskarn yes)" = "$expected" ] || { echo "a game with sound and no device: $(audio eskarn yes)"; fail=1; }
  [ "$(audio alvora no)" = "driver=dummy" ] || { echo "a silent game and no device: $(audio alvora no)"; fail=1; }
fi
exit $fail
