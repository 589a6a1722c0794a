#pragma once
// The fixed tables of the 3D scene: the sky, the three lights, the material, the three
// cameras and the faces of the track. The drawing sends them as they are.

// The clear colour, a light sky blue: 150, 181, 255.
constexpr float kSky[4] = {150.0f / 255.0f, 181.0f / 255.0f, 1.0f, 1.0f};

// Directional (w = 0), given after the camera so that they stay fixed in the world.
struct LightTable {
    float position[4];
    float ambient[4], diffuse[4], specular[4];
};
constexpr int kLightCount = 3;
constexpr LightTable kLights[kLightCount] = {
    {{3, 4, 1, 0}, {0.6f, 0.6f, 0.6f, 1}, {1, 1, 0, 1}, {1, 1, 0, 1}},
    {{1, 1, 4, 0}, {0.5f, 0.3f, 0.1f, 1}, {1, 0.5f, 0, 1}, {1, 0.5f, 0, 1}},
    {{3, 5, 3, 0}, {0.2f, 0.2f, 0.2f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.9f, 0.9f, 0.9f, 1}},
};
constexpr float kMaterialSpecular[4] = {1, 1, 1, 0};
constexpr float kMaterialShininess = 10;

// gluLookAt's eye, centre and up for each camera mode; the free camera then turns by the
// mouse's angles.
struct CameraView {
    double eye[3], centre[3], up[3];
};
constexpr CameraView kCameraViews[3] = {
    {{6, 4, 30}, {6, 7, 0}, {0, 1, 0}},
    {{-20, 10, 0}, {20, -10, 0}, {0, 1, 0}},
    {{0, 0, 20}, {0, 0, -20}, {0, 1, 0}},
};

// One corner of a track face: texture coordinate, then position.
struct TrackCorner {
    float s, t, x, y, z;
};
struct TrackFace {
    bool top;         // the top picture, else the side picture
    float normal[3];  // each face lit by its own normal rather than by whatever came last
    TrackCorner corners[4];
};
// The slab's top, front and back, 1000 long with the pictures repeated 250 times.
constexpr TrackFace kTrackFaces[3] = {
    {true, {0, 1, 0}, {{250, 0, 1000, 0, -2}, {0, 0, 0, 0, -2}, {0, 1, 0, 0, 2}, {250, 1, 1000, 0, 2}}},
    {false, {0, 0, 1}, {{0, 1, 1000, 0, 2}, {250, 1, 0, 0, 2}, {250, 0, 0, -4, 2}, {0, 0, 1000, -4, 2}}},
    {false, {0, 0, -1}, {{0, 0, 1000, -4, -2}, {250, 0, 0, -4, -2}, {250, 1, 0, 0, -2}, {0, 1, 1000, 0, -2}}},
};
