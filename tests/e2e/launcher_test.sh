#!/usr/bin/env bash
# The launcher refuses an unknown game (and no game) with the list of names and status 2,
# before it installs or builds anything.
launcher=$1
fail=0
for args in "play nonsense" "play"; do
  out=$("$launcher" $args 2>&1); rc=$?
  if [ "$rc" -ne 2 ]; then echo "'hexabound $args' exited $rc, expected 2"; fail=1; fi
  for g in alvora brenmoor cindral dorveth eskarn falkrey; do
    case "$out" in *"$g"*) ;; *) echo "'hexabound $args' does not list $g"; fail=1 ;; esac
  done
done
exit $fail
