#!/usr/bin/env bash
# On a machine of its own (it installs and purges the package system-wide, through sudo): builds
# the package, installs it with apt, checks that every game's command and menu entry are there
# and that its links reach the files they name, purges it and checks that no file it brought is
# left and that nothing else changed under /usr, /etc or /opt. Run from the top of the sources,
# e.g. in a fresh Debian 12 or 13:
#   FRESH_CMD='bash tests/package/apt_install_purge.sh' bash fresh-machine.sh <clone>
set -euo pipefail
# The games: the first field of each line of the one table of them.
mapfile -t games < <(sed -n 's/^\([a-z][a-z0-9]*\) *|.*/\1/p' share/games.table)
[ ${#games[@]} -gt 0 ] || { echo "apt-install-purge: share/games.table names no game"; exit 1; }
work=$(mktemp -d)

./hexabound package
deb=$(ls build/package/hexabound_*_"$(dpkg --print-architecture)".deb)

# Everything under the system's own directories, one path a line.
system_files() { sudo find /usr /etc /opt -xdev 2>/dev/null | LC_ALL=C sort; }

system_files >"$work/before"
sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./$deb"
dpkg -L hexabound | LC_ALL=C sort >"$work/owned"
fail=0
for g in "${games[@]}"; do
  for f in "/usr/games/$g" "/usr/share/applications/hexabound-$g.desktop" "/usr/share/man/man6/$g.6.gz" \
           "/usr/share/metainfo/org.hexabound.$g.metainfo.xml" "/usr/lib/games/hexabound/$g/$g"; do
    [ -e "$f" ] || { echo "apt-install-purge: $f is not installed"; fail=1; }
  done
done
# Its links (the fonts) reach the files of the packages it depends on.
while read -r path; do
  [ -L "$path" ] && ! [ -e "$path" ] && { echo "apt-install-purge: $path links to $(readlink "$path"), which is not installed"; fail=1; }
done <"$work/owned"
echo "apt-install-purge: the package installed $(wc -l <"$work/owned") paths for ${#games[@]} games"

sudo DEBIAN_FRONTEND=noninteractive apt-get purge -y -q hexabound
system_files >"$work/after"
# A path the package owned that still exists, unless it was there before (a shared directory).
while read -r path; do
  [ "$path" = "/." ] && continue
  if [ -e "$path" ] || [ -L "$path" ]; then
    grep -qxF "$path" "$work/before" || { echo "apt-install-purge: left behind: $path"; fail=1; }
  fi
done <"$work/owned"
if ! diff "$work/before" "$work/after" >"$work/diff"; then
  echo "apt-install-purge: /usr, /etc or /opt differ after the purge from before the install:"
  cat "$work/diff"
  fail=1
fi
[ $fail -eq 0 ] && echo "apt-install-purge: installed and purged, nothing left behind"
rm -rf "$work"
exit $fail
