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
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kMaxImageSide = 8192;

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
                frame.width > kMaxImageSide || frame.height > kMaxImageSide)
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
                b.h < 0 || b.w > kMaxImageSide || b.h > kMaxImageSide || (b.w == 0) != (b.h == 0) || b.pixels < 0)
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

// A rectangle of whole pixels, texels one to one.
void band(int x0, int y0, int x1, int y1, const Bucket& b) {
    const float sw = b.w ? 1.0f / b.w : 0, sh = b.h ? 1.0f / b.h : 0;
    glTexCoord2f(x0 * sw, y0 * sh);
    glVertex2i(x0, y0);
    glTexCoord2f(x1 * sw, y0 * sh);
    glVertex2i(x1, y0);
    glTexCoord2f(x1 * sw, y1 * sh);
    glVertex2i(x1, y1);
    glTexCoord2f(x0 * sw, y1 * sh);
    glVertex2i(x0, y1);
}

void drawFrame(const Frame& frame) {
    for (GLbitfield mask : frame.clears) glClear(mask);
    long long row = 0;  // pixels of the window already drawn, from the bottom row up
    int shade = 0;
    for (const Bucket& b : frame.buckets) {
        if (b.pixels == 0) continue;
        // A tint per band, for a person looking at the floor's picture to tell them apart.
        ++shade;
        glColor3f(shade % 2 ? 1.0f : 0.6f, shade % 3 ? 1.0f : 0.6f, shade % 5 ? 1.0f : 0.6f);
        if (b.texture) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, b.texture);
        } else {
            glDisable(GL_TEXTURE_2D);
        }
        if (b.depth) glEnable(GL_DEPTH_TEST);
        else glDisable(GL_DEPTH_TEST);
        // Every band starts on a fresh row, so that it is one or two rectangles.
        const int y = static_cast<int>(row / frame.width);
        const int rows = static_cast<int>(b.pixels / frame.width), rest = static_cast<int>(b.pixels % frame.width);
        glBegin(GL_QUADS);
        if (rows > 0) band(0, y, frame.width, y + rows, b);
        if (rest > 0) band(0, y + rows, rest, y + rows + 1, b);
        glEnd();
        row += (long long)(rows + (rest > 0)) * frame.width;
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
    for (bool quit = false; !quit;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT || (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE)) quit = true;
        drawFrame(frame);
        SDL_GL_SwapWindow(window);
    }
    for (const Bucket& b : frame.buckets)
        if (b.texture) glDeleteTextures(1, &b.texture);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
