#include "Level.h"

#include <algorithm>
#include <cstdio>

#include "Collisions.h"
#include "Layout.h"
#include "LevelFile.h"
#include "Painter.h"
#include "Tuning.h"

Level::Level(const LevelContext& c)
    : camera({0.5f, 10, -0.2f}), settings_(c.settings), clock_(c.clock), loader_(c.loader) {
    player = std::make_unique<Cube>(Vec3{kForwardSpeed, 0, 0}, Vec3{0, 0, 0}, loader_);
    pauseMenu = std::make_unique<Menu>("PAUSE", MenuKind::Pause, c.viewport, c.actions, settings_);
    endX = 120.0f;
    if (const std::optional<LevelFile> file = readLevelFile(c.levelPath)) build(*file);
    else buildDefault();
    camera.target = player.get();
    paused = false;
    ended = false;
    const ScreenPoint score = scoreAt(c.viewport), time = timeAt(c.viewport);
    scoreText.x = score.x;
    scoreText.y = score.y;
    timeText.align = Align::Centre;
    timeText.x = time.x;
    timeText.y = time.y;
    clockStart = clock_.ticks();
    resultMenu = std::make_unique<Menu>("GAME OVER", MenuKind::Result, c.viewport, c.actions, settings_);
    if (settings_.lights) light = std::make_unique<Light>();
    totalScore_.align = Align::Centre;
}

Level::~Level() = default;

void Level::build(const LevelFile& file) {
    int maxX = 0;
    for (const LevelElement& e : file.obstacles) {
        obstacles.push_back(
            std::make_unique<Obstacle>(Vec3{static_cast<float>(e.x), 0, 0 - static_cast<float>(e.y)}, loader_));
        maxX = std::max(maxX, e.x);
    }
    for (const LevelElement& e : file.platforms) {
        platforms.push_back(std::make_unique<Platform>(Vec3{static_cast<float>(e.x), 0, 0 - static_cast<float>(e.y)},
                                                       *player, loader_));
        maxX = std::max(maxX, e.x);
    }
    // Lowest first, so that the highest platform below the player is the last to land it.
    std::stable_sort(platforms.begin(), platforms.end(),
                     [](const auto& a, const auto& b) { return a->position.z > b->position.z; });
    if (maxX > kMaxGroundLength) {
        std::fprintf(stderr, "level file: objects up to x = %d, the track is laid to x = %d only\n", maxX,
                     kMaxGroundLength);
        maxX = kMaxGroundLength;
    }
    ground = std::make_unique<Ground>(Vec3{0, 0, 0}, *player, maxX, loader_);
    endX = ground->layout().endX;
}

void Level::buildDefault() {
    ground = std::make_unique<Ground>(Vec3{0, 0, 0}, *player, static_cast<int>(endX), loader_);
    for (float x : {200.0f, 300.0f, 400.0f}) obstacles.push_back(std::make_unique<Obstacle>(Vec3{x, 0, 0}, loader_));
    for (float x : {15.0f, 25.0f, 35.0f})
        platforms.push_back(std::make_unique<Platform>(Vec3{x, 0, -2}, *player, loader_));
}

void Level::update(const Frame& frame) {
    if (player->position.x >= endX) {
        resultMenu->title.setText("LEVEL COMPLETED");
        ended = true;
    }
    if (paused && !ended) {
        pauseMenu->refresh();
        return;
    }
    if (!ended) {
        ground->update(frame);
        // The tests use where the player stood after the last update: a crash is seen one
        // frame after the overlap began.
        for (const auto& o : obstacles)
            if (spikeHits(player->position, o->position)) ended = true;
        for (const auto& p : platforms) {
            if (platformSideHits(player->position, p->position)) ended = true;
            p->update(frame);
        }
        player->update(frame);
        if (settings_.lights && light) {
            light->updateColour(settings_.lightColor, settings_.lightFacing);
            light->updatePosition(player->position);
        }
        camera.update(frame.mouseX, frame.mouseY);
        updateHud();
        return;
    }
    resultMenu->refresh();
}

void Level::updateHud() {
    score = static_cast<int32_t>(player->position.x * 10.0f);
    scoreText.setText("SCORE " + std::to_string(score));
    const uint32_t seconds = (clock_.ticks() - clockStart) / kMsPerSecond;
    timeText.setText(std::to_string(seconds) + " s");
}

Response Level::handleEvent(const Event& e) {
    Response r;
    if (paused) {
        r = (ended ? resultMenu : pauseMenu)->handleEvent(e);
    } else if (ended) {
        r = resultMenu->handleEvent(e);
    } else {
        if (e.type == EventType::KeyDown && e.key == Key::Space) player->jump();
        if (e.type == EventType::KeyDown && e.key == Key::PageUp) camera.zoomIn();
        else if (e.type == EventType::KeyDown && e.key == Key::PageDown) camera.zoomOut();
        else if (e.type == EventType::KeyUp && e.key == Key::V) camera.nextView();
        else if (e.type == EventType::MouseButtonDown) camera.setMouseLook(true);
        else if (e.type == EventType::MouseButtonUp) camera.setMouseLook(false);
    }
    if (e.type == EventType::KeyUp && e.key == Key::P && !ended) paused = !paused;
    r.quit = e.type == EventType::Quit;
    return r;
}

void Level::draw(Painter& painter) const {
    if (ended) {
        painter.fillPolygons();
        resultMenu->draw(painter);
        const ScreenPoint total = totalScoreAt(painter.viewport());
        totalScore_.x = total.x;
        totalScore_.y = total.y;
        totalScore_.setText("Total Score: " + std::to_string(score));
        totalScore_.draw(painter);
        return;
    }
    if (paused) {
        painter.fillPolygons();
        pauseMenu->draw(painter);
        return;
    }
    painter.beginScene(camera, light.get());
    for (const auto& o : obstacles) o->draw(painter);
    for (const auto& p : platforms) p->draw(painter);
    ground->draw(painter);
    player->draw(painter);
    painter.endScene();
    scoreText.draw(painter);
    timeText.draw(painter);
}
