#pragma once
// Lines of text rendered with SDL_ttf and drawn as textured quads in window pixels.
#include <map>
#include <string>
#include <utility>

#include <SDL_ttf.h>

class Text;

class TextPainter {
public:
    TextPainter();
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // A line that cannot be rendered (empty, or its font did not open) draws nothing.
    void draw(const Text& text);
    // After the GL context was replaced: every line is uploaded again.
    void contextReset();

private:
    TTF_Font* font(const std::string& name, int size);

    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // null: did not open
    std::map<std::string, bool> usable_;                      // by file: passed its check and opened
};
