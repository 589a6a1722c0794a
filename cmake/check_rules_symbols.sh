#!/usr/bin/env bash
# Fails when a rules library calls into OpenGL, GLU, GLUT, SDL, SDL_mixer, SDL_ttf, FreeImage,
# Assimp or X11: its undefined symbols are read from the library itself, so a rules file that no
# test links is checked too.
lib=$1
syms=$(nm -u "$lib" 2>&1) || { echo "nm failed on $lib: $syms"; exit 1; }
bad=$(printf '%s\n' "$syms" | awk '{print $NF}' |
  grep -E '^(gl[A-Z]|glu[A-Z]|glut[A-Z]|SDL_|Mix_|TTF_|FreeImage_|ai[A-Z]|_ZN6Assimp|_ZNK6Assimp|X[A-Z][a-z])' | sort -u)
if [ -n "$bad" ]; then
  echo "$lib calls what the rules must not use:"
  printf '%s\n' "$bad"
  exit 1
fi
exit 0
