// Paints the whole face in one state: keys, lamps, display windows, legends, the data selector and
// the AUTO/MAN lever.
#include "face_painter.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "face_layout.h"

namespace {

// Face and panel colours. Nothing is pure black: the host leaves pure black undrawn.
constexpr Rgb kFaceTop{74, 76, 81};
// Also the canvas's initial fill, so it is what shows outside the clip box passed to PaintFace.
constexpr Rgb kFaceBottom{52, 54, 58};
constexpr Rgb kFaceEdgeLight{112, 115, 121};
constexpr Rgb kFaceEdgeDark{26, 27, 30};
constexpr Rgb kWindow{12, 12, 14};
constexpr Rgb kWindowFrame{30, 31, 34};
constexpr Rgb kWindowLip{98, 100, 106};
constexpr Rgb kRecess{24, 25, 28};
constexpr Rgb kSlate{84, 102, 132};
constexpr Rgb kSlateLight{124, 142, 172};
constexpr Rgb kSlateDark{52, 64, 86};
constexpr Rgb kLegendWhite{238, 240, 242};
constexpr Rgb kShadow{16, 18, 22};

// The four colours of a key cap or lamp lens: gradient ends, rim, and legend ink.
struct CapColours {
    Rgb top;
    Rgb bottom;
    Rgb rim;
    Rgb legend;
};

constexpr CapColours kGreyCap{{216, 217, 212}, {172, 173, 168}, {236, 237, 233}, {34, 34, 36}};
// Annunciators read at a glance: unlit, a dark amber lens whose legend is only just readable;
// lit, a bright yellow-orange lens with a dark legend that stays legible.
constexpr CapColours kUnlitCap{{104, 58, 24}, {70, 38, 14}, {128, 78, 40}, {196, 142, 88}};
constexpr CapColours kLitCap{{255, 222, 110}, {255, 168, 36}, {255, 240, 180}, {74, 38, 6}};
constexpr int kPressedPercent = 66;

// Darkens every colour to 66%. For example, the grey cap top 216 becomes 143, which is how a
// pressed key reads as sunk.
CapColours Pressed(const CapColours& c) {
    return {Scaled(c.top, kPressedPercent), Scaled(c.bottom, kPressedPercent),
            Scaled(c.rim, kPressedPercent), Scaled(c.legend, kPressedPercent)};
}

// Enlarges the box by `by` on every side. For example, {10, 20, 30, 40} grown by 2 is {8, 18, 34,
// 44}.
PixelBox Grown(const PixelBox& b, int by) {
    return {b.x - by, b.y - by, b.width + 2 * by, b.height + 2 * by};
}

// Text lines centred as a block on (cx, cy).
void DrawLegend(const Font& font, Canvas& canvas, std::string_view line1, std::string_view line2,
                int size, double cx, double cy, Rgb colour) {
    if (line2.empty()) {
        font.DrawCentred(canvas, line1, size, cx, cy, colour);
        return;
    }
    // Line centres sit 1.1 × size apart. At size 10 they fall at cy − 5.5 and cy + 5.5, so the
    // pair stays centred on cy.
    const double half_gap = size * 0.55;
    font.DrawCentred(canvas, line1, size, cx, cy - half_gap, colour);
    font.DrawCentred(canvas, line2, size, cx, cy + half_gap, colour);
}

void PaintBackground(Canvas& canvas) {
    const PixelBox all{0, 0, kFaceWidth, kFaceHeight};
    // Three nested shapes, each painted over the last. The light one is offset by half a pixel and
    // 2 px smaller, so a dark edge shows mostly at the right and bottom and a light edge at the
    // top and left, with the gradient face inside.
    Fill(canvas, all, RoundedRect(0, 0, kFaceWidth, kFaceHeight, 6), kFaceEdgeDark);
    Fill(canvas, all, RoundedRect(0.5, 0.5, kFaceWidth - 2, kFaceHeight - 2, 6), kFaceEdgeLight);
    Fill(canvas, all, RoundedRect(2, 2, kFaceWidth - 4, kFaceHeight - 4, 5),
         VerticalGradient(0, kFaceHeight, kFaceTop, kFaceBottom));
}

void PaintScrew(Canvas& canvas, double cx, double cy) {
    // The 17×17 bounds hold the disc of radius 6 plus its shadow, which is offset 0.7 px
    // down-right and has its anti-aliased fringe.
    const PixelBox bounds{static_cast<int>(cx) - 8, static_cast<int>(cy) - 8, 17, 17};
    Fill(canvas, bounds, Disc(cx + 0.7, cy + 0.7, 6.2), kShadow);
    Fill(canvas, bounds, Disc(cx, cy, 6),
         LinearGradient(cx, cy, 1, 1, 6, Rgb{186, 188, 192}, Rgb{92, 94, 98}));
    Fill(canvas, bounds, Capsule(cx - 4, cy + 2.3, cx + 4, cy - 2.3, 0.8), Rgb{40, 41, 44});
}

void PaintWindow(Canvas& canvas, const PixelBox& window) {
    // The frame is 2 px wider than the window on each side. The bounds take one more pixel so the
    // frame's soft edge is not cut off.
    const PixelBox frame = Grown(window, 2);
    const PixelBox bounds = Grown(window, 3);
    // The lip is the frame made one pixel taller and drawn first, so only a 1-pixel light line
    // shows below the frame.
    Fill(canvas, bounds, RoundedRect(frame.x, frame.y, frame.width, frame.height + 1, 3),
         kWindowLip);
    Fill(canvas, bounds, RoundedRect(frame.x, frame.y, frame.width, frame.height, 3),
         kWindowFrame);
    Fill(canvas, bounds, RoundedRect(window.x, window.y, window.width, window.height, 1.5),
         kWindow);
}

// The slate-blue plate behind the selector and the AUTO/MAN switch: two overlapping
// rectangles, lit from the upper left.
void PaintSlatePanel(Canvas& canvas) {
    const Region upper = RoundedRect(5, 153, 130, 124, 4);
    const Region lower = RoundedRect(36, 213, 146, 103, 4);
    // The plate is the union of the two rectangles.
    const Region plate = [upper, lower](double x, double y) { return upper(x, y) || lower(x, y); };
    const PixelBox bounds{3, 150, 182, 170};
    Fill(canvas, bounds, plate, kSlateLight);
    // The dark fill is the plate shifted 1 px down-right. The last fill covers only where the
    // plate and its shifted copy overlap, which leaves a light rim on the upper-left edges and a
    // dark rim on the lower-right ones.
    Fill(canvas, bounds, [plate](double x, double y) { return plate(x - 1, y - 1); }, kSlateDark);
    Fill(canvas, bounds,
         [plate](double x, double y) { return plate(x, y) && plate(x - 1, y - 1); }, kSlate);
}

const LegendLook& Legend(std::string_view control) {
    for (const LegendLook& legend : kLegends)
        if (legend.control == control) return legend;
    // A control missing from kLegends is a fault of the tables and stops painting with its name.
    throw std::logic_error("no legend " + std::string(control));
}

template <std::size_t N>
const PointerLook* Pointer(const PointerLook (&rows)[N], std::string_view image) {
    for (const PointerLook& row : rows)
        if (row.image == image) return &row;
    // A null result means the state names no image from these rows. PaintFace then draws no knob
    // or lever.
    return nullptr;
}

// A tick beside each selector legend, pointing from the knob's centre.
void PaintSelectorTicks(Canvas& canvas) {
    // The centre comes from the first knob image's box, and every tick is measured from it.
    const PixelBox knob = ElementBox(kKnobs[0].image);
    const double cx = knob.x + knob.width / 2.0;
    const double cy = knob.y + knob.height / 2.0;
    for (const PointerLook& position : kKnobs) {
        const LegendLook* legend = &Legend(position.legend);
        const double dx = legend->cx - cx, dy = legend->cy - cy;
        const double length = std::hypot(dx, dy);
        // Each tick is centred 32 px out on the line toward its legend. It is a 4 px long capsule
        // along that line, painted inside a 9×9 box around its centre.
        const double tx = cx + dx / length * 32, ty = cy + dy / length * 32;
        Fill(canvas, PixelBox{static_cast<int>(tx) - 4, static_cast<int>(ty) - 4, 9, 9},
             Capsule(tx - dx / length * 2, ty - dy / length * 2, tx + dx / length * 2,
                     ty + dy / length * 2, 1.1),
             kLegendWhite);
    }
}

void PaintKey(const Font& font, Canvas& canvas, const KeyLook& key, bool pressed, bool lit) {
    const PixelBox p = ElementBox(key.pressed_image);
    // The recess stops one pixel short of the pressed image's right and bottom edges.
    Fill(canvas, p, RoundedRect(p.x, p.y, p.width - 1, p.height - 1, 4), kRecess);

    CapColours colours = key.colour == KeyColour::Orange ? kUnlitCap : kGreyCap;
    // A lit colour replaces the base colour, and pressing then darkens whatever was chosen, so a
    // lit pressed key is a darkened lit key.
    if (lit) colours = kLitCap;
    if (pressed) colours = Pressed(colours);
    // Pressing moves the cap one pixel right, which is the shift the pressed image shows.
    const double x = p.x + 1 + (pressed ? 1 : 0);
    const double y = p.y + 1;
    const double w = p.width - 4;
    const double h = p.height - 3;
    Fill(canvas, p, RoundedRect(x, y, w, h, 3.5), colours.rim);
    Fill(canvas, p, RoundedRect(x + 1, y + 1, w - 2, h - 2.5, 3),
         VerticalGradient(y, y + h, colours.top, colours.bottom));

    const double cx = x + w / 2.0;
    const double cy = y + (h - 1) / 2.0;
    // A key with a hemisphere letter draws the letter at size 9 near the cap top and lowers the
    // digit by 4 px. Such keys ignore line2.
    if (!key.letter.empty()) {
        font.DrawCentred(canvas, key.letter, 9, cx, y + 8.5, colours.legend);
        font.DrawCentred(canvas, key.line1, key.text_size, cx, cy + 4, colours.legend);
        return;
    }
    DrawLegend(font, canvas, key.line1, key.line2, key.text_size, cx, cy, colours.legend);
}

void PaintLamp(const Font& font, Canvas& canvas, const LampLook& lamp, bool lit) {
    const PixelBox l = ElementBox(lamp.lit_image);
    // In line with the SET and LAST WPT keys.
    const PixelBox slot{l.x, l.y - 1, l.width - 1, l.height - 1};
    Fill(canvas, slot, RoundedRect(slot.x, slot.y, slot.width, slot.height, 4), kRecess);
    const CapColours colours = lit ? kLitCap : kUnlitCap;
    const double x = l.x + 1, y = l.y, w = l.width - 4, h = l.height - 3;
    // The lens rim is the lens's bottom colour at 80%.
    Fill(canvas, l, RoundedRect(x, y, w, h, 2), Scaled(colours.bottom, 80));
    Fill(canvas, l, RoundedRect(x + 1, y + 1, w - 2, h - 2, 1.5),
         RadialGradient(x + w / 2, y + h / 2, w * 0.75, colours.top, colours.bottom));
    font.DrawCentred(canvas, lamp.legend, lamp.text_size, x + w / 2.0, y + (h - 1) / 2.0,
                     colours.legend);
}

void PaintHoldLamp(Canvas& canvas, bool lit) {
    const PixelBox lamp = ElementBox(kHoldLamp);
    const double cx = lamp.x + lamp.width / 2.0;
    const double cy = lamp.y + lamp.height / 2.0;
    // Painted as a metal bezel, then a dark ring, then the lens. The lens gradient is centred 1.5
    // px up-left as a highlight.
    Fill(canvas, lamp, Disc(cx, cy, 11.3),
         LinearGradient(cx, cy, 1, 1, 11, Rgb{178, 180, 186}, Rgb{58, 60, 64}));
    Fill(canvas, lamp, Disc(cx, cy, 8.6), Rgb{20, 30, 22});
    if (lit) {
        Fill(canvas, lamp, Disc(cx, cy, 7.8),
             RadialGradient(cx - 1.5, cy - 1.5, 9, Rgb{214, 255, 208}, Rgb{40, 220, 70}));
    } else {
        Fill(canvas, lamp, Disc(cx, cy, 7.8),
             RadialGradient(cx - 1.5, cy - 1.5, 9, Rgb{44, 70, 46}, Rgb{16, 36, 20}));
    }
}

// Unit vector from (cx, cy) toward a legend.
void Toward(const LegendLook& legend, double cx, double cy, double& ux, double& uy) {
    const double dx = legend.cx - cx, dy = legend.cy - cy;
    const double length = std::hypot(dx, dy);
    ux = dx / length;
    uy = dy / length;
}

// Painted from the bottom up: a shadow offset down-right, the skirt, a groove ring, the top, the
// notch toward the legend, then the bar.
void PaintKnob(Canvas& canvas, const PointerLook& knob) {
    const PixelBox b = ElementBox(knob.image);
    const double cx = b.x + b.width / 2.0;
    const double cy = b.y + b.height / 2.0;
    double ux = 0, uy = 0;
    Toward(Legend(knob.legend), cx, cy, ux, uy);
    Fill(canvas, b, Disc(cx + 2, cy + 2.5, 27.5), Rgb{40, 48, 62});
    Fill(canvas, b, Disc(cx, cy, 27),
         LinearGradient(cx, cy, 1, 1, 27, Rgb{108, 110, 116}, Rgb{34, 35, 38}));
    Fill(canvas, b, Ring(cx, cy, 23.5, 24.5), Rgb{30, 31, 34});
    Fill(canvas, b, Disc(cx, cy, 23.5),
         LinearGradient(cx, cy, 1, 1, 23, Rgb{82, 84, 90}, Rgb{44, 45, 49}));
    // The notch: a white line cut into the skirt toward the selected legend.
    Fill(canvas, b, Capsule(cx + ux * 13, cy + uy * 13, cx + ux * 25, cy + uy * 25, 1.7),
         Rgb{244, 244, 238});
    // The bar: the raised grip, reaching to the opposite side.
    const double ex = cx - ux * 23, ey = cy - uy * 23;
    // The bar runs from 8 px toward the selected legend to 23 px on the far side of the centre.
    const double sx = cx + ux * 8, sy = cy + uy * 8;
    Fill(canvas, b, Capsule(sx + 1, sy + 1.5, ex + 1, ey + 1.5, 6.5), Rgb{26, 27, 30});
    // The gradient direction (−uy, ux) is perpendicular to the bar, so the shading runs across its
    // width.
    Fill(canvas, b, Capsule(sx, sy, ex, ey, 6),
         LinearGradient(cx, cy, -uy, ux, 6, Rgb{196, 198, 202}, Rgb{96, 98, 104}));
    Fill(canvas, b, Capsule(sx, sy, ex, ey, 3.2),
         LinearGradient(cx, cy, 1, 1, 23, Rgb{168, 170, 176}, Rgb{120, 122, 128}));
}

void PaintLever(Canvas& canvas, const PointerLook& lever) {
    const PixelBox b = ElementBox(lever.image);
    const double cx = b.x + b.width / 2.0;
    const double cy = b.y + b.height / 2.0;
    double ux = 0, uy = 0;
    Toward(Legend(lever.legend), cx, cy, ux, uy);
    // The handle's end lies 19 px from the centre, on the side away from the legend.
    const double ex = cx - ux * 19, ey = cy - uy * 19;
    Fill(canvas, b, Disc(cx + 1.5, cy + 2, 10), Rgb{40, 48, 62});
    Fill(canvas, b, Capsule(cx + 1.5, cy + 2, ex + 1.5, ey + 2, 4.6), Rgb{40, 48, 62});
    // The handle, on the side away from the selected legend, ending in a ball.
    Fill(canvas, b, Capsule(cx, cy, ex, ey, 3.4),
         LinearGradient(cx, cy, -uy, ux, 3.4, Rgb{176, 178, 184}, Rgb{50, 51, 55}));
    Fill(canvas, b, Disc(ex, ey, 4.5),
         LinearGradient(ex, ey, 1, 1, 4.5, Rgb{196, 198, 204}, Rgb{60, 62, 66}));
    // The lever's round base with its mark toward the selected legend.
    Fill(canvas, b, Disc(cx, cy, 9.5),
         LinearGradient(cx, cy, 1, 1, 9.5, Rgb{200, 202, 206}, Rgb{64, 66, 71}));
    Fill(canvas, b, Disc(cx, cy, 7.3),
         LinearGradient(cx, cy, 1, 1, 8, Rgb{128, 130, 136}, Rgb{84, 86, 92}));
    Fill(canvas, b, Capsule(cx + ux * 2.5, cy + uy * 2.5, cx + ux * 8, cy + uy * 8, 1.4),
         Rgb{246, 246, 240});
}

}  // namespace

Canvas PaintFace(const Font& font, const FaceState& state, const PixelBox& clip) {
    // Each Fill blends over what is already there, so the order below is the stacking order:
    // background and screws, windows, lamps and keys, the slate plate, ticks, legends, and last
    // the knob and lever over the plate. The clip limits all of it.
    Canvas canvas(kFaceWidth, kFaceHeight, kFaceBottom);
    canvas.Clip(clip);
    PaintBackground(canvas);
    for (double cx : {13.0, kFaceWidth - 13.0})
        for (double cy : {13.0, kFaceHeight - 13.0}) PaintScrew(canvas, cx, cy);

    for (std::string_view window : kWindows) PaintWindow(canvas, ElementBox(window));
    // The hold lamp is lit only when state.lit names it.
    PaintHoldLamp(canvas, state.lit == kHoldLamp);

    for (const KeyLook& key : kKeys)
        PaintKey(font, canvas, key, state.pressed_key == key.pressed_image,
                 !key.lit_image.empty() && state.lit == key.lit_image);
    for (const LampLook& lamp : kLamps) PaintLamp(font, canvas, lamp, state.lit == lamp.lit_image);

    PaintSlatePanel(canvas);
    PaintSelectorTicks(canvas);
    for (const LegendLook& legend : kLegends)
        DrawLegend(font, canvas, legend.line1, legend.line2, 10, legend.cx, legend.cy,
                   kLegendWhite);
    // The knob and lever are drawn only when the state names one of their images. Otherwise the
    // face shows the plate and legends without them.
    if (const PointerLook* knob = Pointer(kKnobs, state.knob)) PaintKnob(canvas, *knob);
    if (const PointerLook* lever = Pointer(kLevers, state.lever)) PaintLever(canvas, *lever);
    return canvas;
}
