#!/usr/bin/env bash
# The benchmark runs once over the given games and prints its table: a glxgears row and a
# measured row for every game. The numbers themselves are not judged here.
bench=$1
shift
out=$("$bench" --runs 1 --seconds 1 "$@" 2>&1); rc=$?
fail=0
[ "$rc" -eq 0 ] || { echo "the benchmark exited $rc"; fail=1; }
number='[0-9]+(\.[0-9]+)?'
grep -Eq "^glxgears +[0-9]+x[0-9]+ +$number +$number " <<<"$out" || { echo "no glxgears row"; fail=1; }
for g in "$@"; do
  grep -Eq "^$g +[0-9]+x[0-9]+ +$number +$number +$number +$number$" <<<"$out" || { echo "no measured row for $g"; fail=1; }
done
[ $fail -eq 0 ] || printf '%s\n' "$out"
exit $fail
