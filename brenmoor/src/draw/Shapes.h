#pragma once
// The boxes and the pyramid of the runner and the obstacles, in GL immediate mode.

// A box from (0, 0, 0) to (1, height, 1) as one quad batch, outward normals, white; the
// sides repeat their image once per unit of height.
void drawBox(float height);
// A square pyramid on the unit cell with its apex at (0.5, 1, 0.5), no base face.
void drawPyramid();
// The current normal, colour and texture coordinate that drawBox and drawPyramid leave.
void leaveBoxState();
void leavePyramidState();
// A cube from (0, 0, 0) to (size, size, size) with texture coordinates and no normals.
void drawTexturedCube(float size);
