#pragma once
// Helpers shared by the unit tests: a texture loader that records what it is asked for, and
// a course painter that records what it is asked to draw.
#include <string>
#include <vector>

#include "Course.h"
#include "Settings.h"
#include "TextureLoader.h"

struct RecordingLoader {
    std::vector<std::string> paths;
    TextureLoader loader() {
        return [this](const std::string& p) {
            paths.push_back(p);
            return static_cast<unsigned>(paths.size());  // names 1, 2, 3, ... in load order
        };
    }
};

inline TextureLoader noTextures() {
    return [](const std::string&) { return 0u; };
}

// One line per call, e.g. "spike 10", "column2 33", "box left out", "ground 256", "goal 132".
struct CourseRecorder : CoursePainter {
    std::vector<std::string> calls;
    void unitCube(int cell, unsigned, bool) override { calls.push_back("cube " + std::to_string(cell)); }
    void column(int cell, int height, unsigned, bool) override {
        calls.push_back("column" + std::to_string(height) + " " + std::to_string(cell));
    }
    void pyramid(int cell, unsigned, bool) override { calls.push_back("spike " + std::to_string(cell)); }
    void boxLeftOut() override { calls.push_back("box left out"); }
    void pyramidLeftOut() override { calls.push_back("spike left out"); }
    void ground(int length, unsigned, unsigned, bool) override { calls.push_back("ground " + std::to_string(length)); }
    void goal(float x, unsigned, bool) override { calls.push_back("goal " + std::to_string(int(x))); }
};

// The seven settings in one line, for comparing whole records with a readable message.
inline std::string describe(const Settings& s) {
    return "speed " + std::to_string(int(s.speed)) + (s.wireframe ? " wireframe" : "") +
           (s.textures ? " textures" : "") + (s.smooth ? " smooth" : " flat") + (s.lighting ? " lit" : " unlit") +
           " direction " + std::to_string(int(s.lightDirection)) + " colour " + std::to_string(int(s.lightColour));
}
