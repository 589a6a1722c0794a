#include "script.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

constexpr double kStepMs = 1000.0 / 60;
constexpr long kFramesBetweenSteps = 10;  // between the steps into play

bool toLong(const std::string& s, long& out) {
    char* end = nullptr;
    out = std::strtol(s.c_str(), &end, 10);
    return !s.empty() && end && !*end && out >= 0;
}

}  // namespace

// A key becomes a press and a release at the same frame (alvora's key repeat runs on the
// game's clock, so a key held over frames would repeat without end within one frame).
bool expandScript(const std::string& line, const std::string& intoPlay, Script& out) {
    std::ostringstream s;
    std::istringstream in(line);
    for (std::string item; in >> item;) {
        size_t colon = item.find(':');
        long frame = 0;
        if (colon == std::string::npos || !toLong(item.substr(0, colon), frame)) return false;
        std::string rest = item.substr(colon + 1), kind = rest.substr(0, rest.find(':'));
        std::string arg = kind.size() < rest.size() ? rest.substr(kind.size() + 1) : "";
        out.lastFrame = std::max(out.lastFrame, frame);
        if (kind == "key" && !arg.empty()) {
            s << frame << ":down:" << arg << ' ' << frame << ":up:" << arg << ' ';
        } else if (kind == "shot" && !arg.empty()) {
            out.shots.push_back(arg);
            s << item << ' ';
        } else if (kind == "play" && arg.empty()) {
            std::istringstream steps(intoPlay);
            bool first = true;
            for (std::string step; steps >> step; first = false) {
                if (!first) frame += kFramesBetweenSteps;
                if (step.rfind("key:", 0) == 0) {
                    s << frame << ":down:" << step.substr(4) << ' ' << frame << ":up:" << step.substr(4) << ' ';
                } else if (step.rfind("click:", 0) == 0) {
                    s << frame << ':' << step << ' ';
                } else if (long ms = 0; step.rfind("wait:", 0) == 0 && toLong(step.substr(5), ms)) {
                    frame += static_cast<long>(std::ceil(double(ms) / kStepMs));
                } else {
                    return false;
                }
            }
            out.lastFrame = std::max(out.lastFrame, frame);
        } else if (kind == "click" || kind == "down" || kind == "up" || (kind == "quit" && arg.empty())) {
            s << item << ' ';
        } else {
            return false;
        }
    }
    out.actions = s.str();
    while (!out.actions.empty() && out.actions.back() == ' ') out.actions.pop_back();
    return true;
}
