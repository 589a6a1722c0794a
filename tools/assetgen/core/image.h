#pragma once
// RGB / RGBA images in memory, simple painting, and PNG / JPEG output.
#include <cstdint>
#include <string>
#include <vector>

namespace ag {

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};
Color rgb(int r, int g, int b, int a = 255);  // clamps each channel to 0..255
Color mix(Color a, Color b, float t);         // t = 0 gives a, 1 gives b (alpha mixed too)
Color shade(Color c, float factor);           // multiplies r, g, b; keeps alpha

class Image {
public:
    Image() = default;
    Image(int width, int height, int channels, Color fill = {});  // channels: 3 or 4

    int width() const { return w_; }
    int height() const { return h_; }
    int channels() const { return ch_; }
    const std::vector<uint8_t>& pixels() const { return px_; }  // row 0 is the top row

    Color get(int x, int y) const;                      // outside: transparent black
    void set(int x, int y, Color c);                    // outside: ignored
    void blend(int x, int y, Color c);                  // alpha-blends c over the pixel
    void blend(int x, int y, Color c, float coverage);  // c's alpha scaled by coverage

    void fill(Color c);
    void fillRect(int x, int y, int w, int h, Color c);                     // blended
    void fillRoundedRect(int x, int y, int w, int h, int radius, Color c);  // antialiased, blended
    void strokeRect(int x, int y, int w, int h, int thickness, Color c);
    void verticalGradient(int x, int y, int w, int h, Color top, Color bottom);
    void fillCircle(float cx, float cy, float radius, Color c);                              // antialiased, blended
    void fillTriangle(float ax, float ay, float bx, float by, float cx, float cy, Color c);  // antialiased
    void drawLine(float x0, float y0, float x1, float y1, float thickness, Color c);
    void drawImage(const Image& src, int x, int y);  // blended by src alpha
    Image scaled(int width, int height) const;       // bilinear
    Image withChannels(int channels) const;

private:
    int w_ = 0, h_ = 0, ch_ = 3;
    std::vector<uint8_t> px_;
};

// Both create missing parent directories and return false (with a message on stderr)
// when the file cannot be written. PNG keeps the image's channel count (24 or 32 bits).
bool writePng(const std::string& path, const Image& img);
bool writeJpeg(const std::string& path, const Image& img, int quality = 92);  // drops alpha

}  // namespace ag
