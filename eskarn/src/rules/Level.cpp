/*
 * Fills the state with one level from constant tables and empties it again. The build appends to
 * the lists without clearing them, so a release has to come before each further build, as
 * rebuildLevel does. Collision lists and drawing lists are kept apart: the game consumes platforms
 * while boxDrawing still holds them all.
 */
#include "Level.h"

#include "Assets.h"

namespace {

struct SpikeSpec {
    float radius, height, x, y;
};
struct PlatformSpec {
    float length, height, x, top;
};

// The last four cones stand on the last platform: their bases at y 1.2 match its top, and together
// they cover its whole length, x 103.21 to 105.61.
constexpr SpikeSpec kLevel1Spikes[] = {
    {0.4f, 0.8f, 9.54f, 0},      {0.4f, 0.3f, 18.3f, 0},      {0.4f, 0.8f, 19.1f, 0},     {0.4f, 0.8f, 27.45f, 0},
    {0.4f, 0.8f, 28.25f, 0},     {0.4f, 0.8f, 45.34f, 0},     {0.4f, 0.8f, 46.14f, 0},    {0.3f, 0.6f, 98.23f, 0},
    {0.3f, 0.6f, 98.83f, 0},     {0.3f, 0.6f, 99.43f, 0},     {0.3f, 0.6f, 100.03f, 0},   {0.3f, 0.6f, 103.51f, 1.2f},
    {0.3f, 0.6f, 104.11f, 1.2f}, {0.3f, 0.6f, 104.71f, 1.2f}, {0.3f, 0.6f, 105.31f, 1.2f}};

// The fields are length, height, left end and top. Where height equals top the box reaches down to
// the ground; {0.9, 0.2, 88.7, 1.2} floats with its underside at 1.0. The order must stay by
// increasing x, because collisionStep looks only at the front platform.
constexpr PlatformSpec kLevel1Platforms[] = {
    {0.72f, 0.6f, 28.65f, 0.6f}, {0.72f, 1.8f, 30.83f, 1.8f}, {0.78f, 3.0f, 33.21f, 3.0f}, {4.77f, 0.6f, 48.92f, 0.6f},
    {6.72f, 0.6f, 55.28f, 0.6f}, {8.0f, 1.8f, 63.44f, 1.8f},  {1.2f, 2.1f, 72.88f, 2.1f},  {1.2f, 3.6f, 75.27f, 3.6f},
    {1.2f, 4.8f, 77.5f, 4.8f},   {1.2f, 6.0f, 79.66f, 6.0f},  {2.2f, 7.2f, 81.83f, 7.2f},  {1.5f, 6.0f, 86.0f, 6.0f},
    {0.9f, 0.2f, 88.7f, 1.2f},   {0.9f, 0.2f, 89.42f, 1.2f},  {0.9f, 0.2f, 93.27f, 1.2f},  {0.9f, 0.2f, 93.99f, 1.2f},
    {2.4f, 0.48f, 98.83f, 1.2f}, {2.4f, 0.48f, 103.21f, 1.2f}};

// The lava gaps of level 1 follow the platforms at these indices.
constexpr int kLavaAfter[] = {0, 1, 3, 4};

constexpr float kLevel2SpikeX[] = {4.68f, 10.36f, 15.0f, 20.0f};

constexpr float kPlatformDepth = 0.6f;
constexpr float kLavaHeight = 0.2f;

SpikeRecord spike(const GameState& s, float radius, float height, float x, float y) {
    SpikeRecord r;
    r.radius = radius;
    r.height = height;
    r.x = x;
    r.y = y;
    for (int i = 0; i < 4; ++i) r.colour[i] = s.lightColour[i];
    r.texture = kTexRed;
    return r;
}

BoxRecord platform(const PlatformSpec& p) { return {p.length, p.height, kPlatformDepth, p.x, p.top, 0, kTexViolet}; }

void buildLevel1(GameState& s) {
    for (const SpikeSpec& k : kLevel1Spikes) s.spikes.push_back(spike(s, k.radius, k.height, k.x, k.y));
    // Copied before the lava strips are added below, so the strips kill but are not drawn as
    // cones.
    s.spikeDrawing = s.spikes;
    for (const PlatformSpec& p : kLevel1Platforms) s.platforms.push_back(platform(p));
    for (int i : kLavaAfter) {
        const PlatformSpec& before = kLevel1Platforms[i];
        // After platform 0 the gap starts at 28.65 + 0.72 = 29.37 and ends at 30.83, so it is 1.46
        // wide. Its strip is a spike of radius 0.73 centred at 30.10.
        const float start = before.x + before.length;
        const float width = kLevel1Platforms[i + 1].x - start;
        s.boxDrawing.push_back({width, kLavaHeight, kPlatformDepth, start, kLavaHeight, 0, kTexLava});
        s.spikes.push_back(spike(s, width / 2, kLavaHeight, start + width / 2, 0));
    }
    s.boxDrawing.insert(s.boxDrawing.end(), s.platforms.begin(), s.platforms.end());
}

void buildLevel2(GameState& s) {
    for (float x : kLevel2SpikeX) s.spikes.push_back(spike(s, 0.4f, 0.8f, x, 0));
    s.spikeDrawing = s.spikes;
}
}  // namespace

void buildLevel(GameState& s, Music& music) {
    // Does nothing if the music is already marked as started; releaseLevel clears that mark, so a
    // rebuilt level starts its track again.
    startMusicIfNeeded(s, music);
    s.levelLength = s.level == 1 ? kLevel1Length : kLevel2Length;
    s.overPlatform = false;
    s.running = true;
    s.jumping = false;
    s.verticalSpeed = kJumpSpeed;
    s.worldScroll = 0;
    s.heightShift = 0;
    s.groundTop = 0;
    s.platformBottom = 0;
    s.jumpAngle = 0;
    resetOrbit(s.camera);

    // The top face lies at y = 0, the height where groundTop starts.
    s.ground = {s.levelLength, 128, 2, 0, 0, 0, kTexViolet};
    s.player = PlayerRecord{};
    s.player.size = kPlayerSize;
    s.player.texture = kTexCube;
    if (s.level == 1) buildLevel1(s);
    else buildLevel2(s);
}

void releaseLevel(GameState& s, Music& music) {
    stopMusic(s, music);
    s.ground = BoxRecord{};
    s.player = PlayerRecord{};
    s.platforms.clear();
    s.boxDrawing.clear();
    s.spikes.clear();
    s.spikeDrawing.clear();
}

void rebuildLevel(GameState& s, Music& music) {
    releaseLevel(s, music);
    buildLevel(s, music);
}
