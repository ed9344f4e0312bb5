// An RGB raster to paint the unit's bitmaps on, with anti-aliased shape filling by
// supersampling. Integer blending only, so the same program always paints the same bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "host/elements.h"

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Colour scaled by percent (100 leaves it as it is), each channel clamped to 0..255.
Rgb Scaled(Rgb colour, int percent);
// Mix of two colours, `weight` of 255 giving `b`.
Rgb Mixed(Rgb a, Rgb b, int weight);

class Canvas {
public:
    Canvas(int width, int height, Rgb fill);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Rgb colour);
    // Lays `colour` over the pixel with coverage `alpha` (0 to 255); outside pixels are ignored.
    void Blend(int x, int y, Rgb colour, int alpha);
    Canvas Crop(const PixelBox& box) const;
    // Limits filling to `box`; pixels outside it keep the canvas's fill colour.
    void Clip(const PixelBox& box) { clip_ = box; }
    const PixelBox& clip() const { return clip_; }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<Rgb> pixels_;
    PixelBox clip_;
};

// A region of the plane in pixel coordinates: pixel (x, y) covers [x, x+1) x [y, y+1).
using Region = std::function<bool(double x, double y)>;
// Colour of the paint at a point of the plane.
using Paint = std::function<Rgb(double x, double y)>;

// Fills the part of `bounds` inside `region`, edge pixels by their covered fraction (4x4 samples).
void Fill(Canvas& canvas, const PixelBox& bounds, const Region& region, const Paint& paint);
void Fill(Canvas& canvas, const PixelBox& bounds, const Region& region, Rgb colour);

Region RoundedRect(double x, double y, double w, double h, double radius);
Region Disc(double cx, double cy, double radius);
Region Ring(double cx, double cy, double inner, double outer);
// Every point within `half_width` of the segment from (x0, y0) to (x1, y1).
Region Capsule(double x0, double y0, double x1, double y1, double half_width);
Region Minus(Region keep, Region remove);

// Linear gradient from `top` at y0 to `bottom` at y1.
Paint VerticalGradient(double y0, double y1, Rgb top, Rgb bottom);
// Gradient along the direction (dx, dy) through the centre, `near` at -reach, `far` at +reach.
Paint LinearGradient(double cx, double cy, double dx, double dy, double reach, Rgb near, Rgb far);
// Gradient by distance from the centre, `inner` at the centre and `outer` at `radius`.
Paint RadialGradient(double cx, double cy, double radius, Rgb inner, Rgb outer);
