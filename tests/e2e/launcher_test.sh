#!/usr/bin/env bash
# The launcher refuses an unknown game (and no game) with the list of names and status 2,
# and a game with no display to play on with one line and status 1, before it installs or
# builds anything.
launcher=$1
shift
fail=0
for args in "play nonsense" "play"; do
  out=$("$launcher" $args 2>&1); rc=$?
  if [ "$rc" -ne 2 ]; then echo "'hexabound $args' exited $rc, expected 2"; fail=1; fi
  for g in "$@"; do
    case "$out" in *"$g"*) ;; *) echo "'hexabound $args' does not list $g"; fail=1 ;; esac
  done
done
for g in "$@"; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$launcher" play "$g" 2>&1); rc=$?
  if [ "$rc" -ne 1 ]; then echo "'hexabound play $g' without a display exited $rc, expected 1"; fail=1; fi
  case "$out" in
    *"no display"*) ;;
    *) echo "'hexabound play $g' without a display said: $out"; fail=1 ;;
  esac
  if [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ]; then echo "'hexabound play $g' without a display said more than one line"; fail=1; fi
done
exit $fail
