// The RGB canvas: integer blending, cropping, and shapes filled with anti-aliased edges.
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Saturates before narrowing, so a Scaled percent above 100 tops out at 255 instead of wrapping,
// for example 200 at 150% gives 255.
std::uint8_t Clamp(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

// Weighted average over 255, rounded to nearest by the +127. Weight 0 gives a and 255 gives b. For
// a=0, b=255, weight=128: (32640 + 127) / 255 = 128.
int MixChannel(int a, int b, int weight) { return (a * (255 - weight) + b * weight + 127) / 255; }

// Turns a fraction along a gradient into a 0..255 weight. Clamping holds the end colours beyond
// both ends, and 0.5 becomes lround(127.5) = 128.
int WeightAlong(double t) {
    return static_cast<int>(std::lround(std::clamp(t, 0.0, 1.0) * 255.0));
}

}  // namespace

// The +50 rounds each channel to the nearest integer. For example, 216 at 66% gives (14256 + 50) /
// 100 = 143.
Rgb Scaled(Rgb colour, int percent) {
    return {Clamp((colour.r * percent + 50) / 100), Clamp((colour.g * percent + 50) / 100),
            Clamp((colour.b * percent + 50) / 100)};
}

Rgb Mixed(Rgb a, Rgb b, int weight) {
    return {Clamp(MixChannel(a.r, b.r, weight)), Clamp(MixChannel(a.g, b.g, weight)),
            Clamp(MixChannel(a.b, b.b, weight))};
}

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill),
      clip_{0, 0, width, height} {
    if (width <= 0 || height <= 0) throw std::invalid_argument("canvas size must be positive");
}

void Canvas::Set(int x, int y, Rgb colour) {
    // Writes outside the canvas are dropped without error. At, by contrast, does no bounds check.
    if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[Index(x, y)] = colour;
}

void Canvas::Blend(int x, int y, Rgb colour, int alpha) {
    // Zero or negative coverage leaves the pixel untouched, and coverage above 255 is capped to
    // full replacement.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0) return;
    Rgb& pixel = pixels_[Index(x, y)];
    pixel = Mixed(pixel, colour, std::min(alpha, 255));
}

Canvas Canvas::Crop(const PixelBox& box) const {
    // The box must lie wholly inside the canvas. The copy gets a fresh full-size clip rather than
    // the source's clip.
    if (box.x < 0 || box.y < 0 || box.x + box.width > width_ || box.y + box.height > height_)
        throw std::out_of_range("crop box outside the canvas");
    Canvas out(box.width, box.height, Rgb{});
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            out.pixels_[out.Index(x, y)] = At(box.x + x, box.y + y);
    return out;
}

// Restricts work to the part of `bounds` inside the clip. It tests 16 sub-pixel points per pixel,
// at offsets 0.125, 0.375, 0.625 and 0.875, and blends the paint, taken at the pixel centre, with
// alpha inside*255/16. For example, 8 of 16 points inside gives 127.
void Fill(Canvas& canvas, const PixelBox& bounds, const Region& region, const Paint& paint) {
    constexpr int kSamples = 4;
    const PixelBox& clip = canvas.clip();
    const int x0 = std::max(bounds.x, clip.x);
    const int x1 = std::min(bounds.x + bounds.width, clip.x + clip.width);
    const int y0 = std::max(bounds.y, clip.y);
    const int y1 = std::min(bounds.y + bounds.height, clip.y + clip.height);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    if (region(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples)) ++inside;
            // Pixels with no covered sample are skipped, so the paint is never evaluated for them.
            if (inside == 0) continue;
            canvas.Blend(x, y, paint(x + 0.5, y + 0.5), inside * 255 / (kSamples * kSamples));
        }
    }
}

void Fill(Canvas& canvas, const PixelBox& bounds, const Region& region, Rgb colour) {
    Fill(canvas, bounds, region, [colour](double, double) { return colour; });
}

Region RoundedRect(double x, double y, double w, double h, double radius) {
    // The box is half-open. A point is inside when it lies within `radius` of its nearest point on
    // the rectangle shrunk by `radius` on every side. Away from the corners that distance is zero,
    // so only the corners are rounded.
    return [=](double px, double py) {
        if (px < x || py < y || px >= x + w || py >= y + h) return false;
        const double cx = std::clamp(px, x + radius, x + w - radius);
        const double cy = std::clamp(py, y + radius, y + h - radius);
        return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius;
    };
}

Region Disc(double cx, double cy, double radius) {
    return [=](double px, double py) {
        return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius;
    };
}

Region Ring(double cx, double cy, double inner, double outer) {
    // Points exactly at the inner radius count as removed, because Disc includes its boundary.
    return Minus(Disc(cx, cy, outer), Disc(cx, cy, inner));
}

Region Capsule(double x0, double y0, double x1, double y1, double half_width) {
    // Projects the point onto the segment, with t clamped to 0..1 so the ends are round caps. A
    // zero-length segment gives a disc at (x0, y0).
    return [=](double px, double py) {
        const double dx = x1 - x0;
        const double dy = y1 - y0;
        const double length2 = dx * dx + dy * dy;
        const double t =
            length2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0, 1.0) : 0.0;
        const double ex = px - (x0 + t * dx);
        const double ey = py - (y0 + t * dy);
        return ex * ex + ey * ey <= half_width * half_width;
    };
}

Region Minus(Region keep, Region remove) {
    // Takes both regions by value, so the result stays valid after the caller's copies are gone.
    return [keep = std::move(keep), remove = std::move(remove)](double px, double py) {
        return keep(px, py) && !remove(px, py);
    };
}

Paint VerticalGradient(double y0, double y1, Rgb top, Rgb bottom) {
    return [=](double, double py) { return Mixed(top, bottom, WeightAlong((py - y0) / (y1 - y0))); };
}

// Projects the point onto the unit direction through (cx, cy). An offset of -reach gives `near`,
// +reach gives `far`, and 0 gives weight 128.
Paint LinearGradient(double cx, double cy, double dx, double dy, double reach, Rgb near, Rgb far) {
    const double length = std::hypot(dx, dy);
    return [=](double px, double py) {
        const double along = ((px - cx) * dx + (py - cy) * dy) / length;
        return Mixed(near, far, WeightAlong((along + reach) / (2 * reach)));
    };
}

Paint RadialGradient(double cx, double cy, double radius, Rgb inner, Rgb outer) {
    return [=](double px, double py) {
        // Beyond `radius` the colour stays `outer`, because WeightAlong clamps.
        return Mixed(inner, outer, WeightAlong(std::hypot(px - cx, py - cy) / radius));
    };
}
