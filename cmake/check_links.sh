#!/usr/bin/env bash
# Fails when a unit test program links OpenGL, GLU, GLUT, SDL or Assimp, directly or through
# a library it needs: the rules it tests must run without a window or an importer.
exe=$1
libs=$(ldd "$exe" 2>&1) || { echo "ldd failed on $exe: $libs"; exit 1; }
bad=$(printf '%s\n' "$libs" | grep -E '\b(libGL|libGLU|libglut|libSDL|libSDL2|libassimp|libOpenGL|libGLX)[-._]' )
if [ -n "$bad" ]; then
  echo "$exe links what the rules must not need:"
  printf '%s\n' "$bad"
  exit 1
fi
exit 0
