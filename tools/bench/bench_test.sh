#!/usr/bin/env bash
# The benchmark runs once over the given games and prints its table: a glxgears row and a
# measured row for every game, with its floor, and the line that says what the floor is; with
# --without, the first game's row is measured with its drawing switched off and the table says
# so; with --player, the player's table has a row for each game asked with every column (a
# screen the game does not have shows "-"). The numbers themselves are not judged here.
bench=$1
shift
number='[0-9]+(\.[0-9]+)?'
fail=0
# game, size, fps, CPU ms/frame, floor ms, x floor, x glxgears, first frame ms
row() { grep -Eq "^$1 +[0-9]+x[0-9]+ +$number +$number +$number +$number +$number +$number$" <<<"$2"; }

out=$("$bench" --runs 1 --seconds 1 "$@" 2>&1); rc=$?
[ "$rc" -eq 0 ] || { echo "the benchmark exited $rc"; fail=1; }
grep -Eq "^glxgears +[0-9]+x[0-9]+ +$number +$number +- +- +1\.00 +$number$" <<<"$out" || { echo "no glxgears row"; fail=1; }
grep -q "^(floor: the game's visible pixels each drawn once" <<<"$out" || { echo "no line saying what the floor is"; fail=1; }
for g in "$@"; do
  row "$g" "$out" || { echo "no measured row for $g"; fail=1; }
  grep -q "^bench: run 1 of 1: measuring glxgears at [0-9]*x[0-9]*, then $g and its floor$" <<<"$out" || { echo "no progress line for $g"; fail=1; }
done
[ $fail -eq 0 ] || printf '%s\n' "$out"

off=$("$bench" --runs 1 --seconds 1 --without textures,drawing "$1" 2>&1); rc=$?
if [ "$rc" -ne 0 ] || ! row "$1" "$off" || ! grep -q "^(the games drawn without textures,drawing; glxgears whole)$" <<<"$off"; then
  echo "--without textures,drawing did not measure $1 as said (exit $rc):"; printf '%s\n' "$off"; fail=1
fi
# The player's table for the first game and the last: each game is a few seconds of real time
# there, and the main table above has already started every game and brought it into play.
player_games=("$1")
[ $# -gt 1 ] && player_games+=("${@: -1}")
player=$("$bench" --player --runs 1 --seconds 1 "${player_games[@]}" 2>&1); rc=$?
wrong=0
[ "$rc" -eq 0 ] || { echo "the benchmark --player exited $rc"; wrong=1; }
for g in "${player_games[@]}"; do
  grep -Eq "^$g +[0-9]+x[0-9]+ +$number +$number +$number +$number +($number|-) +($number|-) +$number$" <<<"$player" ||
    { echo "no player row for $g"; wrong=1; }
done
grep -q "^(median of 1 run, 1.0 s on each screen; .*LP_NUM_THREADS=2" <<<"$player" || { echo "no line under the player table"; wrong=1; }
[ $wrong -eq 0 ] || { printf '%s\n' "$player"; fail=1; }

"$bench" --player --without depth "$1" >/dev/null 2>&1
rc=$?; [ "$rc" -eq 2 ] || { echo "--player with --without exited $rc, not 2"; fail=1; }
for bad in bogus textures,,depth depth,depth ""; do
  "$bench" --runs 1 --without "$bad" "$1" >/dev/null 2>&1
  rc=$?; [ "$rc" -eq 2 ] || { echo "--without '$bad' exited $rc, not 2"; fail=1; }
done
exit $fail
