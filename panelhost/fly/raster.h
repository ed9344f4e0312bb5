// A small RGB drawing surface for the route map: anti-aliased lines and discs, text drawn with
// FreeType, written out with libpng.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fly {

struct Rgb {
    std::uint8_t r, g, b;
};

class Raster {
public:
    Raster(int width, int height, Rgb background);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb At(int x, int y) const;
    // Mixes the colour into the pixel with the given coverage (0 to 1).
    void Blend(int x, int y, Rgb colour, double coverage);
    void Line(double x0, double y0, double x1, double y1, double thickness, Rgb colour);
    void Disc(double cx, double cy, double radius, Rgb colour);
    void Rect(int x0, int y0, int x1, int y1, Rgb colour);   // filled, inclusive
    // Throws FlyError naming the file when it cannot be written.
    void WritePng(const std::filesystem::path& file) const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;   // RGB rows, top to bottom
};

// A TrueType font at one pixel size.
class Font {
public:
    enum class Align { kLeft, kCentre, kRight };

    // Throws FlyError naming the file when the font cannot be loaded.
    Font(const std::filesystem::path& file, int pixel_size);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int TextWidth(const std::string& text) const;
    // Draws the text (UTF-8) with its baseline at y.
    void Draw(Raster& raster, double x, int baseline, const std::string& text, Rgb colour,
              Align align = Align::kLeft) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The sans-serif font the maps use (Liberation Sans).
std::filesystem::path LabelFontPath();

}  // namespace fly
