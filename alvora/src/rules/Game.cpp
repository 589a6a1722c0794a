#include "Game.h"

#include <iostream>
#include <utility>

#include "Painter.h"

Game::Game(Settings& settings, Viewport viewport, Clock& clock, ObjectLoader& loader, std::string levelPath)
    : settings_(settings), clock_(clock), loader_(loader), levelPath_(std::move(levelPath)) {
    actions_.play = [this] {
        std::cout << "PLAY" << std::endl;
        state = GameState::Playing;
        rebuild = true;
        std::cout << "PLAY" << std::endl;
    };
    actions_.openSettings = [this] { go(GameState::Settings, "sttings"); };
    actions_.quit = [this] { exitRequest_ = 1; };
    actions_.openLights = [this] { go(GameState::LightsSettings, "sttings"); };
    actions_.settingsBack = [this] { go(GameState::MainMenu, "Main"); };
    actions_.lightsBack = [this] { go(GameState::Settings, "sttings"); };
    actions_.resume = [this] {
        if (level) level->paused = false;
    };
    actions_.backToMain = [this] { go(GameState::MainMenu, "Main"); };
    mainMenu = std::make_unique<Menu>("HEXABOUND 3D", MenuKind::Main, viewport, actions_, settings_);
    settingsMenu = std::make_unique<Menu>("SETTINGS", MenuKind::Settings, viewport, actions_, settings_);
    lightsMenu = std::make_unique<Menu>("LIGHTS SETTINGS", MenuKind::Lights, viewport, actions_, settings_);
}

void Game::go(GameState s, const char* line) {
    std::cout << line << std::endl;
    state = s;
    rebuild = true;
}

Response Game::handleEvent(const Event& e) {
    // q and closing the window end the program before any screen sees the event.
    if ((e.type == EventType::KeyDown && e.key == Key::Q) || e.type == EventType::Quit) {
        Response r;
        r.quit = true;
        return r;
    }
    Response r = screenHandles(e);
    // F11 goes to the screen as well, which waits after it as after any key.
    r.toggleFullscreen = e.type == EventType::KeyDown && e.key == Key::F11;
    return r;
}

Response Game::screenHandles(const Event& e) {
    switch (state) {
    case GameState::MainMenu: return mainMenu->handleEvent(e);
    case GameState::Playing: return level ? level->handleEvent(e) : Response{};
    case GameState::Settings: return settingsMenu->handleEvent(e);
    case GameState::LightsSettings: return lightsMenu->handleEvent(e);
    }
    return {};
}

void Game::update(const Frame& frame) {
    switch (state) {
    case GameState::MainMenu:
        if (rebuild) {
            level.reset();
            // A fresh menu, so that the selection is back on "Play".
            mainMenu = std::make_unique<Menu>("HEXABOUND 3D", MenuKind::Main, frame.viewport, actions_, settings_);
            rebuild = false;
        }
        mainMenu->refresh();
        break;
    case GameState::Playing:
        if (rebuild) {
            level =
                std::make_unique<Level>(LevelContext{settings_, clock_, loader_, actions_, frame.viewport, levelPath_});
            rebuild = false;
        }
        if (level) level->update(frame);
        break;
    case GameState::Settings:
        rebuild = false;
        settingsMenu->refresh();
        break;
    case GameState::LightsSettings:
        rebuild = false;
        lightsMenu->refresh();
        break;
    }
}

void Game::draw(Painter& painter) {
    switch (state) {
    case GameState::MainMenu:
        painter.fillPolygons();
        mainMenu->draw(painter);
        break;
    case GameState::Playing:
        if (level) level->draw(painter);
        break;
    case GameState::Settings:
        painter.fillPolygons();
        settingsMenu->draw(painter);
        break;
    case GameState::LightsSettings:
        painter.fillPolygons();
        lightsMenu->draw(painter);
        break;
    }
}

bool Game::showsStillScreen() const {
    if (state != GameState::Playing) return true;
    return level && !rebuild && (level->paused || level->ended);
}
