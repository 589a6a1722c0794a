#!/usr/bin/env bash
# The texts that describe the games to a person name each game of share/games.table, and their
# count of games is the table's: the package's description (debian/control) and the README's
# list of games; and the README's list of packages names every package of packages.list.
# games_are_described.sh <source dir>
cd "$1" || exit 2
fail=0
mapfile -t games < <(sed -n 's/^\([a-z][a-z0-9]*\) *|.*/\1/p' share/games.table)
words=(none one two three four five six seven eight nine ten eleven twelve)
count=${words[${#games[@]}]:-${#games[@]}}

# named <file> <what> <pattern with GAME> <listed games...>: each game of the table is named, and
# no other.
named() {
  local file=$1 what=$2 pattern=$3 g
  shift 3
  for g in "${games[@]}"; do
    printf '%s\n' "$@" | grep -qxF "$g" ||
      { echo "$file: $what does not name $g (${pattern//GAME/$g}), which share/games.table has"; fail=1; }
  done
  for g in "$@"; do
    printf '%s\n' "${games[@]}" | grep -qxF "$g" ||
      { echo "$file: $what names $g, which share/games.table does not have"; fail=1; }
  done
}

description=$(sed -n '/^Description:/,/^$/p' debian/control)
mapfile -t listed < <(printf '%s\n' "$description" | sed -n 's/^  \* \([a-z0-9]*\):.*/\1/p')
named debian/control "the package's description" '"  * GAME: ..."' "${listed[@]}"
readme_games=$(sed -n '/^## Games$/,/^## /p' README.md)
mapfile -t listed < <(printf '%s\n' "$readme_games" | sed -n 's/^- `\([a-z0-9]*\)`:.*/\1/p')
named README.md 'the section "Games"' '"- `GAME`: ..."' "${listed[@]}"

# "Six small desktop 3D games", "the six games": the count the table gives.
number="(one|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve)"
for file in README.md CONTRIBUTING.md debian/control; do
  grep -noiE "\b((the|of) $number( small| desktop| 3D)* games|$number small( desktop| 3D| cube-runner)* games)\b" "$file" |
    {
      bad=0
      while IFS=: read -r line text; do
        word=${text#the }
        word=${word#of }
        word=${word%% *}
        [ "${word,,}" = "$count" ] || { echo "$file:$line: \"$text\": share/games.table has $count games"; bad=1; }
      done
      exit $bad
    } || fail=1
done

packages=$(sed -n '/^## Packages$/,/^## /p' README.md)
while read -r name _; do
  case "$name" in "" | "#"*) continue ;; esac
  grep -qE "(^|[^a-z0-9.+-])${name//+/\\+}([^a-z0-9.+-]|$)" <<<"$packages" ||
    { echo "README.md: the section \"Packages\" does not name $name, which packages.list installs"; fail=1; }
done <packages.list
exit $fail
