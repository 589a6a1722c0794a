// level_1.xml: the designed level.
#include <sstream>
#include <string>
#include <vector>

#include "alvora_assets.h"
#include "files.h"

namespace alvora {

namespace {

struct Element {
    int x, y;
};

struct Design {
    std::vector<Element> obstacles, platforms;
    void spike(int x, int y = 0) { obstacles.push_back({x, y}); }
    void platform(int x, int y) { platforms.push_back({x, y}); }
    void run(int x, int y, int length) {
        for (int i = 0; i < length; ++i) platform(x + i, y);
    }
};

Design design() {
    Design d;
    d.spike(20);
    return d;
}

std::string xml(const Design& d) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Level>\n  <Obstacles>\n";
    for (const Element& e : d.obstacles) out << "    <Obstacle x=\"" << e.x << "\" y=\"" << e.y << "\"/>\n";
    out << "  </Obstacles>\n  <Platforms>\n";
    for (const Element& e : d.platforms) out << "    <Platform x=\"" << e.x << "\" y=\"" << e.y << "\"/>\n";
    out << "  </Platforms>\n</Level>\n";
    return out.str();
}

}  // namespace

bool writeLevel(const std::string& dir) { return ag::writeFile(dir + "/level_1.xml", xml(design())); }

}  // namespace alvora
