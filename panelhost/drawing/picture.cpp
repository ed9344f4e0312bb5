// One picture copied onto another, and a pixel blended.
#include "panelhost/drawing/picture.h"

void Blit(const Picture& source, Picture& target, int x, int y, bool black_transparent) {
    for (int row = 0; row < source.height(); ++row) {
        for (int column = 0; column < source.width(); ++column) {
            // Clipping is done per pixel, so a source partly or wholly off the target is allowed.
            if (!target.Contains(x + column, y + row)) continue;
            const Rgba& pixel = source.at(column, row);
            if (black_transparent && pixel.IsPureBlack()) continue;
            target.at(x + column, y + row) = pixel;
        }
    }
}

void BlendPixel(Picture& target, int x, int y, Rgba colour, std::uint8_t coverage) {
    if (!target.Contains(x, y) || coverage == 0) return;
    Rgba& pixel = target.at(x, y);
    const auto mix = [coverage](std::uint8_t under, std::uint8_t over) {
        // Weighted mean, rounded to nearest by the +127: coverage 128 over an under value of 0
        // with an over value of 255 gives (32640 + 127) / 255 = 128.
        return static_cast<std::uint8_t>((over * coverage + under * (255 - coverage) + 127) / 255);
    };
    pixel.r = mix(pixel.r, colour.r);
    pixel.g = mix(pixel.g, colour.g);
    pixel.b = mix(pixel.b, colour.b);
    // The result is made opaque whatever alpha the pixel had.
    pixel.a = 255;
}
