#!/usr/bin/env bash
# Every C and C++ source of the project is written in the house style, .clang-format at the root.
#   format_check.sh <project root>
# A file that clang-format would change is named with the command that formats it, and the check
# fails. It first makes sure that clang-format and the style are really in use: a line written
# out of style must be reported, or the check itself is broken.
set -u
root=$1
style="--style=file:$root/.clang-format"
# One version on every release: another clang-format formats a few constructs differently.
clang_format=clang-format-19
command -v "$clang_format" >/dev/null || { echo "$clang_format is missing (Debian package clang-format-19)"; exit 1; }
[ -f "$root/.clang-format" ] || { echo "no $root/.clang-format"; exit 1; }

probe=$(mktemp --suffix=.cpp) || exit 1
trap 'rm -f "$probe"' EXIT
printf 'int f(int x) {\n    switch (x) {\n        case 1: return 2;\n    }\n    return 0;\n}\n' >"$probe"
if "$clang_format" "$style" --dry-run --Werror "$probe" 2>/dev/null; then
  echo "clang-format accepted a case label indented out of the house style: the check cannot be trusted"
  exit 1
fi

cd "$root" || exit 1
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.c' '*.cpp' '*.h' '*.hpp')
else
  mapfile -t files < <(find . -path ./build -prune -o -path './build-*' -prune -o \
    -type f \( -name '*.c' -o -name '*.cpp' -o -name '*.h' -o -name '*.hpp' \) -print | sed 's|^\./||' | sort)
fi
bad=()
for f in "${files[@]}"; do
  [ -f "$f" ] || continue  # deleted in the work tree, not yet in the index
  "$clang_format" "$style" --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
  echo "${#bad[@]} of ${#files[@]} sources are not in the house style (.clang-format):"
  printf '  %s\n' "${bad[@]}"
  echo "format them with:  $clang_format -i ${bad[*]}"
  exit 1
fi
echo "all ${#files[@]} sources are in the house style"
