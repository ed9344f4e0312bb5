// A drawing surface for the route map on the host's picture: anti-aliased lines and discs, and
// text drawn with FreeType; written out with the host's PNG writer.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "panelhost/picture.h"

namespace fly {

class Raster {
public:
    Raster(int width, int height, Rgba background) : picture_(width, height, background) {}

    int width() const { return picture_.width(); }
    int height() const { return picture_.height(); }
    // Mixes the colour into the pixel with the given coverage (0 to 1).
    void Blend(int x, int y, Rgba colour, double coverage);
    void Line(double x0, double y0, double x1, double y1, double thickness, Rgba colour);
    void Disc(double cx, double cy, double radius, Rgba colour);
    void Rect(int x0, int y0, int x1, int y1, Rgba colour);   // filled, inclusive
    // Throws PngError naming the file when it cannot be written.
    void WritePng(const std::filesystem::path& file) const;

private:
    Picture picture_;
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
    void Draw(Raster& raster, double x, int baseline, const std::string& text, Rgba colour,
              Align align = Align::kLeft) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The sans-serif font the maps use (Liberation Sans).
std::filesystem::path LabelFontPath();

}  // namespace fly
