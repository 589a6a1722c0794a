// The floor of a game's frame: the same visible pixels, each drawn exactly once. Reads a
// coverage file (coverage.h) and draws, unpaced, what it describes: the frame's clears, then
// per bucket a window-aligned band of exactly that many pixels (full rows, then part of one),
// textured with a texture of the bucket's size, internal format and filters (a checker, its
// texels mapped one to one), depth-tested if the bucket was. Escape or closing the window ends it.
//
//   hexabound_floor <coverage file>
#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Pictures.h"

namespace {

constexpr int kMaxSide = static_cast<int>(hexabound::kMaxImageSide);

struct Bucket {
    int w = 0, h = 0, format = 0, minFilter = 0, magFilter = 0, depth = 0;
    long long pixels = 0;
    GLuint texture = 0;
};

struct Frame {
    int width = 0, height = 0;
    std::vector<GLbitfield> clears;
    std::vector<Bucket> buckets;
};

// The coverage file, or an empty string with the frame; else what is wrong with it.
std::string readFrame(const std::string& path, Frame& frame) {
    std::ifstream in(path);
    if (!in) return path + ": cannot be read";
    long long total = 0;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream fields(line);
        std::string word;
        fields >> word;
        const std::string where = path + ":" + std::to_string(number) + ": ";
        if (word == "window") {
            if (!(fields >> frame.width >> frame.height) || frame.width < 1 || frame.height < 1 ||
                frame.width > kMaxSide || frame.height > kMaxSide)
                return where + "not a window size";
        } else if (word == "clear") {
            unsigned mask = 0;
            if (!(fields >> mask) ||
                (mask & ~unsigned(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT)))
                return where + "not a clear mask";
            if (frame.clears.size() < 16) frame.clears.push_back(mask);
        } else if (word == "bucket") {
            Bucket b;
            if (!(fields >> b.w >> b.h >> b.format >> b.minFilter >> b.magFilter >> b.depth >> b.pixels) || b.w < 0 ||
                b.h < 0 || b.w > kMaxSide || b.h > kMaxSide || (b.w == 0) != (b.h == 0) || b.pixels < 0)
                return where + "not a bucket";
            total += b.pixels;
            if (frame.buckets.size() >= 2000) return where + "more than 2000 buckets";
            frame.buckets.push_back(b);
        }
    }
    if (frame.width == 0) return path + ": no window size";
    if (total > (long long)frame.width * frame.height) return path + ": more pixels than the window has";
    return {};
}

bool mipmapped(int minFilter) { return minFilter != GL_NEAREST && minFilter != GL_LINEAR; }

// A checker of 8 x 8 texels, every level of the chain when the filter samples levels.
void makeTexture(Bucket& b) {
    glGenTextures(1, &b.texture);
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int w = b.w, h = b.h;
    for (int level = 0;; ++level) {
        std::vector<unsigned char> texels(size_t(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned char* t = &texels[(size_t(y) * w + x) * 4];
                const unsigned char v = ((x / 8 + y / 8) % 2) ? 200 : 80;
                t[0] = v, t[1] = static_cast<unsigned char>(255 - v), t[2] = 128, t[3] = 255;
            }
        glTexImage2D(GL_TEXTURE_2D, level, b.format, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        if (!mipmapped(b.minFilter) || (w == 1 && h == 1)) break;
        w = w > 1 ? w / 2 : 1;
        h = h > 1 ? h / 2 : 1;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, b.minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, b.magFilter);
}

// The bands of one texture state, drawn by one call.
struct Batch {
    GLuint texture = 0;
    bool depth = false;
    GLint first = 0;
    GLsizei count = 0;
};

// Every band's corners, made once: a game's draws are the cost the floor stands for, so the
// floor's own are as few as its texture states allow.
struct Bands {
    std::vector<GLint> corners;
    std::vector<GLfloat> texels, tints;
    std::vector<Batch> batches;

    // A rectangle of whole pixels, texels one to one, in the band's tint.
    void add(int x0, int y0, int x1, int y1, const Bucket& b, const GLfloat tint[3]) {
        const float sw = b.w ? 1.0f / b.w : 0, sh = b.h ? 1.0f / b.h : 0;
        const int xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
        for (int i = 0; i < 4; ++i) {
            corners.insert(corners.end(), {xs[i], ys[i]});
            texels.insert(texels.end(), {xs[i] * sw, ys[i] * sh});
            tints.insert(tints.end(), tint, tint + 3);
        }
    }
};

// Every band starts on a fresh row, so that it is one or two rectangles; bands that share a
// texture state (the untextured ones, by depth test) stand in one batch.
Bands layBands(const Frame& frame) {
    // In the order the frame first uses each state, as the coverage counter lists them.
    std::vector<std::pair<std::pair<GLuint, bool>, std::vector<const Bucket*>>> states;
    std::map<std::pair<GLuint, bool>, std::size_t> index;
    for (const Bucket& b : frame.buckets) {
        if (b.pixels == 0) continue;
        const std::pair<GLuint, bool> state{b.texture, b.depth != 0};
        const auto [at, fresh] = index.emplace(state, states.size());
        if (fresh) states.push_back({state, {}});
        states[at->second].second.push_back(&b);
    }
    Bands bands;
    long long row = 0;  // pixels of the window already given out, from the bottom row up
    int shade = 0;
    for (const auto& [state, buckets] : states) {
        Batch batch{state.first, state.second, static_cast<GLint>(bands.corners.size() / 2), 0};
        for (const Bucket* b : buckets) {
            // A tint per band, for a person looking at the floor's picture to tell them apart.
            ++shade;
            const GLfloat tint[3] = {shade % 2 ? 1.0f : 0.6f, shade % 3 ? 1.0f : 0.6f, shade % 5 ? 1.0f : 0.6f};
            const int y = static_cast<int>(row / frame.width);
            const int rows = static_cast<int>(b->pixels / frame.width),
                      rest = static_cast<int>(b->pixels % frame.width);
            if (rows > 0) bands.add(0, y, frame.width, y + rows, *b, tint);
            if (rest > 0) bands.add(0, y + rows, rest, y + rows + 1, *b, tint);
            row += (long long)(rows + (rest > 0)) * frame.width;
        }
        batch.count = static_cast<GLsizei>(bands.corners.size() / 2) - batch.first;
        bands.batches.push_back(batch);
    }
    return bands;
}

void drawFrame(const Frame& frame, const Bands& bands) {
    for (GLbitfield mask : frame.clears) glClear(mask);
    for (const Batch& batch : bands.batches) {
        if (batch.texture) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, batch.texture);
        } else {
            glDisable(GL_TEXTURE_2D);
        }
        if (batch.depth) glEnable(GL_DEPTH_TEST);
        else glDisable(GL_DEPTH_TEST);
        glDrawArrays(GL_QUADS, batch.first, batch.count);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hexabound_floor <coverage file>\n");
        return 2;
    }
    Frame frame;
    const std::string wrong = readFrame(argv[1], frame);
    if (!wrong.empty()) {
        std::fprintf(stderr, "hexabound_floor: %s\n", wrong.c_str());
        return 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "hexabound_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, frame.width,
                                          frame.height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "hexabound_floor: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    for (Bucket& b : frame.buckets)
        if (b.w > 0 && b.pixels > 0) makeTexture(b);
    glViewport(0, 0, frame.width, frame.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, frame.width, 0, frame.height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0.2f, 0.2f, 0.25f, 1);
    glDepthFunc(GL_LEQUAL);  // every band passes, whether or not the frame clears depth
    const Bands bands = layBands(frame);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_INT, 0, bands.corners.data());
    glTexCoordPointer(2, GL_FLOAT, 0, bands.texels.data());
    glColorPointer(3, GL_FLOAT, 0, bands.tints.data());
    for (bool quit = false; !quit;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT || (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE)) quit = true;
        drawFrame(frame, bands);
        SDL_GL_SwapWindow(window);
    }
    for (const Bucket& b : frame.buckets)
        if (b.texture) glDeleteTextures(1, &b.texture);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
