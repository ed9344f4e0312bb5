// A plain sans-serif font for the labels of a picture: measures and draws one line of ASCII.
#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "panelhost/drawing/picture.h"

class LabelFontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LabelFont {
public:
    explicit LabelFont(int pixel_size);   // throws LabelFontError when no font file opens
    ~LabelFont();
    LabelFont(const LabelFont&) = delete;
    LabelFont& operator=(const LabelFont&) = delete;

    int Width(std::string_view text) const;
    int Ascent() const;    // pixels above the baseline
    int Descent() const;   // pixels below it
    // Draws `text` with its left end at x and its baseline at y.
    void Draw(Picture& target, int x, int baseline, std::string_view text, Rgba colour) const;

private:
    struct Face;
    std::unique_ptr<Face> face_;
};
