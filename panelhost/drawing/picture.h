// A picture in 8-bit red, green, blue and alpha, rows top-down.
#pragma once

#include <cstdint>
#include <vector>

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool IsPureBlack() const { return r == 0 && g == 0 && b == 0; }
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Rgba fill = {})
        : width_(width), height_(height),
          pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Rgba& at(int x, int y) { return pixels_[Index(x, y)]; }
    const Rgba& at(int x, int y) const { return pixels_[Index(x, y)]; }
    void Fill(Rgba colour) { pixels_.assign(pixels_.size(), colour); }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

// Copies `source` onto `target` with its top-left corner at x, y, clipped to the target;
// with `black_transparent`, pure black pixels of the source are left out.
void Blit(const Picture& source, Picture& target, int x, int y, bool black_transparent);

// Lays `colour` over the target at x, y with the given coverage (0 to 255).
void BlendPixel(Picture& target, int x, int y, Rgba colour, std::uint8_t coverage);
