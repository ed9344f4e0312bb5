// What the pictures show, measured against the face they are laid on: pressed keys darker and
// one pixel further right, lit lamps bright in their colour over a dark unlit face, dark display
// windows, and the selector knob and the lever pointing at the legend they select.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "panel/face_table.h"
#include "platform/dib_image.h"
#include "resource_files.h"
#include "tests/support/case_name.h"

namespace {

RgbaImage Load(const BitmapCase& bitmap) { return DecodeDibFile(ReadBitmapFile(bitmap)); }
RgbaImage Load(std::string_view element) { return Load(BitmapOf(element)); }

double Luma(const std::uint8_t* p) { return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]; }

// Mean of one channel (0 red, 1 green, 2 blue, 3 luma) over a box of an image.
double Mean(const RgbaImage& image, int channel, int x0, int y0, int w, int h) {
    double sum = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            sum += channel == 3 ? Luma(p) : p[channel];
        }
    return sum / (w * h);
}

class FaceFixture {
protected:
    static const RgbaImage& Face() {
        static const RgbaImage face = Load("face");
        return face;
    }
    // Mean luma of the face under a bitmap's element.
    static double FaceLuma(const BitmapCase& b) { return Mean(Face(), 3, b.x, b.y, b.width, b.height); }
};

// The pressed image of every key of the face.
std::vector<std::string> PressedImages() {
    std::vector<std::string> names;
    for (const FaceMouseArea& area : FACE_MOUSE_AREAS)
        if (area.pressed_image != nullptr) names.push_back(area.pressed_image);
    return names;
}

class PressedKey : public FaceFixture, public testing::TestWithParam<std::string> {};

TEST_P(PressedKey, IsTheFaceKeyDarkerAndOnePixelFurtherRight) {
    const BitmapCase& b = BitmapOf(GetParam());
    const RgbaImage pressed = Load(b);
    const double pressed_luma = Mean(pressed, 3, 0, 0, b.width, b.height);
    EXPECT_LT(pressed_luma, FaceLuma(b) * 0.85);

    // Compare the pressed image with the face key moved by each candidate shift, both scaled to
    // the same mean brightness; the shift that matches best must be one pixel to the right.
    const double scale = FaceLuma(b) / pressed_luma;
    int best_shift = 0;
    double best_error = std::numeric_limits<double>::max();
    for (int shift = -2; shift <= 2; ++shift) {
        double error = 0;
        for (int y = 0; y < b.height; ++y)
            for (int x = 3; x < b.width - 3; ++x)
                error += std::abs(Luma(pressed.Pixel(x, y)) * scale -
                                  Luma(Face().Pixel(b.x + x - shift, b.y + y)));
        if (error < best_error) best_error = error, best_shift = shift;
    }
    EXPECT_EQ(best_shift, 1);
}

INSTANTIATE_TEST_SUITE_P(AllPressedKeys, PressedKey, testing::ValuesIn(PressedImages()),
                         CaseNameBy{[](const std::string& image) { return image; }});

// Every lit image of the face: the images drawn bright.
std::vector<std::string> LitImages() {
    std::vector<std::string> names;
    for (const FaceElement& row : FACE_ELEMENTS)
        if (row.bitmap != NO_RESOURCE && (row.image_flags & IMAGE_BRIGHT) != 0)
            names.push_back(row.name);
    return names;
}

class LitLamp : public FaceFixture, public testing::TestWithParam<std::string> {};

// The value below which a given fraction of one channel's values over a box lies.
double Quantile(const RgbaImage& image, int channel, int x0, int y0, int w, int h,
                double fraction) {
    std::vector<double> values;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            values.push_back(channel == 3 ? Luma(p) : p[channel]);
        }
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// Annunciators read at a glance: the lit lens bright in its colour, the unlit one on the face
// dark, and a lit legend dark enough against its lens to stay legible.
TEST_P(LitLamp, IsBrightInItsColourWhereTheFaceIsDark) {
    const BitmapCase& b = BitmapOf(GetParam());
    const RgbaImage lit = Load(b);
    // The middle of the lamp, clear of its rim. Medians measure the lens, not its legend.
    const int x0 = b.width / 4, y0 = b.height / 4, w = b.width / 2, h = b.height / 2;
    const double r = Quantile(lit, 0, x0, y0, w, h, 0.5), g = Quantile(lit, 1, x0, y0, w, h, 0.5),
                 blue = Quantile(lit, 2, x0, y0, w, h, 0.5);
    const double lens = Quantile(lit, 3, x0, y0, w, h, 0.5);
    EXPECT_LT(Quantile(Face(), 3, b.x + x0, b.y + y0, w, h, 0.5), lens * 0.5);
    if (GetParam() == "hold_lamp") {  // green; the others are yellow-orange
        EXPECT_GT(g, 180);
        EXPECT_GT(g, r + 40);
        EXPECT_GT(g, blue + 40);
    } else {
        EXPECT_GT(r, 230);
        EXPECT_GT(g, 150);
        EXPECT_LT(blue, r - 80);
        EXPECT_LT(Quantile(lit, 3, x0, y0, w, h, 0.05), lens * 0.5) << "legend too faint";
    }
}

INSTANTIATE_TEST_SUITE_P(AllLitLamps, LitLamp, testing::ValuesIn(LitImages()),
                         CaseNameBy{[](const std::string& image) { return image; }});

TEST(FacePicture, DisplayWindowsUnderTheStringBoxesAreNearBlack) {
    const RgbaImage face = Load("face");
    for (const FaceElement& box : FACE_ELEMENTS) {
        if (box.kind != ELEMENT_STRING) continue;
        for (int y = box.position.y + 1; y < box.position.y + box.size.height - 1; ++y)
            for (int x = box.position.x + 1; x < box.position.x + box.size.width - 1; ++x) {
                const std::uint8_t* p = face.Pixel(x, y);
                ASSERT_LT(std::max({p[0], p[1], p[2]}), 24)
                    << box.name << " at " << x << "," << y;
            }
    }
}

// Direction, seen from the middle of an image, of the pixels that pass `keep` within a ring
// around it: the sign of the centroid's x and y.
template <typename Keep>
std::pair<int, int> CentroidSide(const RgbaImage& image, double inner, double outer, Keep keep) {
    const double cx = image.width / 2.0, cy = image.height / 2.0;
    double sx = 0, sy = 0;
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double d = std::hypot(dx, dy);
            if (d < inner || d > outer || !keep(image.Pixel(x, y))) continue;
            sx += dx, sy += dy, ++count;
        }
    if (count < 5) return {0, 0};
    return {sx > 0 ? 1 : -1, sy > 0 ? 1 : -1};
}

bool White(const std::uint8_t* p) { return p[0] > 225 && p[1] > 225 && p[2] > 220; }
bool LightGrey(const std::uint8_t* p) {
    return Luma(p) > 130 && !White(p) && std::abs(p[0] - p[2]) < 16;
}

struct PointerCase {
    const char* element;
    int mark_x;  // side of the notch or mark: -1 left, 1 right
    int mark_y;  // -1 up, 1 down
};

void PrintTo(const PointerCase& c, std::ostream* out) { *out << c.element; }

class SelectorKnob : public testing::TestWithParam<PointerCase> {};

TEST_P(SelectorKnob, NotchPointsAtItsLegendAndTheBarTheOtherWay) {
    const PointerCase& c = GetParam();
    const RgbaImage knob = Load(c.element);
    EXPECT_EQ(CentroidSide(knob, 10, 26, White), std::make_pair(c.mark_x, c.mark_y));
    EXPECT_EQ(CentroidSide(knob, 10, 26, LightGrey), std::make_pair(-c.mark_x, -c.mark_y));
}

constexpr PointerCase kKnobs[] = {
    {"knob_wpt", 1, -1}, {"knob_pos", -1, -1}, {"knob_hdg_time", -1, 1}, {"knob_dis_gs", 1, 1}};
INSTANTIATE_TEST_SUITE_P(AllPositions, SelectorKnob, testing::ValuesIn(kKnobs),
                         CaseNameBy{[](const PointerCase& c) { return c.element; }});

class AutoManLever : public testing::TestWithParam<PointerCase> {};

TEST_P(AutoManLever, MarkPointsAtItsLegendAndTheHandleTheOtherWay) {
    const PointerCase& c = GetParam();
    const RgbaImage lever = Load(c.element);
    EXPECT_EQ(CentroidSide(lever, 2, 10, White), std::make_pair(c.mark_x, c.mark_y));
    // The handle: whatever is not the slate-blue panel, outside the lever's round base.
    const auto not_panel = [](const std::uint8_t* p) { return p[2] < p[0] + 20; };
    EXPECT_EQ(CentroidSide(lever, 12.5, 22, not_panel), std::make_pair(-c.mark_x, -c.mark_y));
}

constexpr PointerCase kLevers[] = {{"auto_knob", -1, -1}, {"man_knob", 1, -1}};
INSTANTIATE_TEST_SUITE_P(BothPositions, AutoManLever, testing::ValuesIn(kLevers),
                         CaseNameBy{[](const PointerCase& c) { return c.element; }});

}  // namespace
