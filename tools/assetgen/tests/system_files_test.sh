#!/usr/bin/env bash
# system_files_test.sh <system-files.list> <packages.list>: each listed system file is shipped by
# the package the list names (asked of dpkg), and packages.list installs that package in the
# list's scope (a play file's package must not be marked test).
set -u
list=$1 packages=$2
failed=0
while read -r path package scope _; do
  [ -z "$path" ] || [ "${path:0:1}" = "#" ] && continue
  owner=$(dpkg-query -S "$path" 2>/dev/null | sed -n 's/^\([^:]*\)\(:[a-z0-9]*\)\{0,1\}: .*/\1/p' | head -n 1)
  if [ -z "$owner" ]; then
    echo "FAIL: no installed package ships $path (the list says $package)"
    failed=1
    continue
  fi
  if [ "$owner" != "$package" ]; then
    echo "FAIL: $path comes from $owner, the list says $package"
    failed=1
  fi
  tag=$(awk -v p="$owner" '$1 == p { print ($2 == "" ? "play" : $2); found = 1 } END { if (!found) print "absent" }' "$packages")
  case "$scope:$tag" in
    play:play | test:play | test:test) echo "ok: $path from $owner ($tag)" ;;
    *:absent) echo "FAIL: packages.list does not name $owner, which ships $path"; failed=1 ;;
    *) echo "FAIL: $owner ships $path, needed to $scope, but packages.list marks it $tag"; failed=1 ;;
  esac
done < "$list"
exit $failed
