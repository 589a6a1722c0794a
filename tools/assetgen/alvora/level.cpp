// level_1.xml: the designed level.
#include <sstream>
#include <string>
#include <vector>

#include "Assets.h"
#include "alvora.h"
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

// About 87 seconds at x1, in four parts that ask more and more: single and double spikes;
// platforms to hop on, ride and leave; stairs of platforms over spikes; and spikes on
// platforms and bridges over spike fields. The last spike stands at 327, so the track is
// laid in five sections and the level ends at x = 348.
Design design() {
    Design d;
    // Jumping.
    for (int x : {16, 26, 36}) d.spike(x);
    d.spike(46), d.spike(47);
    d.spike(56);
    // Platforms.
    d.platform(66, 1);
    d.run(72, 1, 6);
    d.spike(80);
    d.run(88, 2, 7);
    for (int x : {89, 91, 93}) d.spike(x);
    // Stairs.
    d.run(104, 1, 3);
    d.run(110, 2, 3);
    d.run(116, 3, 3);
    d.run(122, 2, 3);
    d.run(128, 1, 3);
    for (int x : {108, 114, 120, 126}) d.spike(x);
    d.spike(136), d.spike(137);
    // Spikes on platforms.
    d.run(144, 1, 10);
    d.spike(149, 1);
    d.spike(158), d.spike(159);
    d.run(166, 2, 10);
    for (int x : {168, 171, 174}) d.spike(x);
    d.spike(171, 2);
    d.spike(182);
    d.platform(188, 1);
    d.spike(192), d.spike(193);
    // Bridges.
    d.run(202, 2, 14);
    for (int x = 203; x < 216; x += 3) d.spike(x);
    d.spike(207, 2);
    d.spike(212, 2);
    d.run(220, 1, 3);
    d.run(225, 2, 3);
    d.run(230, 3, 11);
    for (int x : {223, 228, 233, 238}) d.spike(x);
    d.spike(236, 3);
    d.spike(250), d.spike(251);
    d.run(258, 2, 6);
    for (int x : {259, 262}) d.spike(x);
    d.spike(270);
    d.spike(276), d.spike(277);
    d.run(284, 1, 9);
    d.spike(289, 1);
    d.spike(298), d.spike(299);
    d.run(306, 2, 8);
    for (int x : {307, 310, 313}) d.spike(x);
    d.spike(310, 2);
    d.spike(320), d.spike(321);
    d.spike(327);
    d.spike(332), d.spike(333);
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

bool writeLevel(const std::string& root) { return ag::writeFile(root + "/" + assets::kLevelPath, xml(design())); }

}  // namespace alvora
