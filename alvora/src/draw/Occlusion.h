#pragma once
// Which triangles of a model can be left out of a frame without changing one pixel: those
// wholly outside the view volume, and those that lie behind a solid rectangle of the same
// model, so that every pixel they cover already has a nearer fragment of that rectangle.
#include <vector>

// A rectangle in the plane where coordinate `axis` equals `value`, tiled by the model's
// triangles without a gap, so that its whole inside is drawn when the model is drawn filled.
struct Occluder {
    int axis = 0;
    float value = 0;
    float lo[2] = {0, 0}, hi[2] = {0, 0};  // along the two other axes, in their order
};

// The rectangles among the model's triangles (3 floats a corner, 9 a triangle) that lie in a
// plane across one axis and tile their bounding rectangle: every edge is shared by two of
// them or lies on the rectangle's border, and their areas add up to the rectangle's.
std::vector<Occluder> findOccluders(const std::vector<float>& vertices);

struct ViewOfModel {
    float clip[16];   // projection times model-view, column-major as GL keeps them
    float eye[3];     // the eye in the model's coordinates
    float width = 0;  // the window in pixels
    float height = 0;
    bool filled = true;  // polygons drawn filled: the occluders hide what lies behind them
};

// The runs of triangles to draw, in their order, as first corner and corner count. A run's
// hiddenRows are the window's rows from the bottom up that an occluder nearer than all of it
// covers edge to edge: it can be drawn with those rows scissored away.
struct DrawRuns {
    std::vector<int> first, count, hiddenRows;
};

void visibleRuns(const std::vector<float>& vertices, const std::vector<Occluder>& occluders, const ViewOfModel& view,
                 DrawRuns& runs);
