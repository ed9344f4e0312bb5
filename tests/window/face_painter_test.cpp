// The face painter with the real module: the picture it keeps is, after every plot, the
// picture of the panel painted whole as the window painted it on every frame before; it says
// it painted exactly when that picture changed, so a change is never left unshown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "panelhost/commands/window/face_painter.h"
#include "panelhost/commands/window/unit_session.h"
#include "panelhost/drawing/panel_picture.h"
#include "panelhost/modulehost/panel_host.h"
#include "panelhost/modulehost/work_directory.h"
#include "tests/support/case_name.h"

using namespace window;

namespace {

// Hands every call of the host to the face painter and to a panel picture of its own, painted
// whole on every plot.
class BothPainters : public PanelPainter {
public:
    BothPainters(FacePainter& face, PanelPicture& whole) : face_(face), whole_(whole) {}
    std::string Install(std::span<ElementHeader* const> elements, ResourceHandle module) override {
        std::string face_error = face_.Install(elements, module);
        std::string whole_error = whole_.Install(elements, module);
        return face_error.empty() ? whole_error : face_error;
    }
    void Clear() override {
        face_.Clear();
        whole_.Clear();
    }
    std::string Plot(std::span<ElementHeader* const> elements) override {
        std::string face_error = face_.Plot(elements);
        std::string whole_error = whole_.Plot(elements);
        return face_error.empty() ? whole_error : face_error;
    }
    void Kill(std::span<ElementHeader* const> elements) override {
        face_.Kill(elements);
        whole_.Kill(elements);
    }

private:
    FacePainter& face_;
    PanelPicture& whole_;
};

// Pixels that differ between two pictures of the face.
int Differing(const Picture& a, const Picture& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) differing += !(a.at(x, y) == b.at(x, y));
    }
    return differing;
}

class FacePainterTest : public testing::Test {
public:
    // A frame's plot as the window makes it; whether the face painter painted.
    bool Plot() {
        face_.ShowPressed(session_.shown_pressed());
        host_.Plot();
        if (const std::optional<std::string_view> pressed = session_.shown_pressed()) {
            whole_.PaintOver(*pressed);
        }
        return face_.Finish();
    }
    // Clicks a control and lets the unit take it, as a key of the window does.
    void Press(const char* control) {
        session_.ClickControl(control);
        session_.Cycle();
        session_.Release();
        for (int i = 0; i < 6; ++i) session_.Cycle();
    }
    UnitSession& session() { return session_; }

protected:
    PanelPicture kept_;
    FacePainter face_{kept_};
    PanelPicture whole_;
    BothPainters both_{face_, whole_};
    WorkDirectory work_;
    PanelHost host_{MODULE_PATH, &both_};
    UnitSession session_{host_, flight::Aircraft({}, {47, -122}, 90), work_.path()};
};

struct StepCase {
    const char* name;
    std::function<void(FacePainterTest&)> setup;   // before the plot that the step follows
    std::function<void(FacePainterTest&)> step;
    bool paints;   // the face shows something else after it
};

const std::vector<StepCase> kStepCases = {
    {"nothing", {}, {}, false},
    {"a_rate_change", {}, [](FacePainterTest& t) { t.session().SetRate(64); }, false},
    {"SET", {}, [](FacePainterTest& t) { t.Press("SET"); }, true},
    {"a_digit_after_SET", [](FacePainterTest& t) { t.Press("SET"); },
     [](FacePainterTest& t) { t.Press("2"); }, true},
    {"selector_to_POS", {}, [](FacePainterTest& t) { t.Press("POS"); }, true},
    {"switch_to_MAN", {}, [](FacePainterTest& t) { t.Press("MAN"); }, true},
    // Paused, a key is only shown pressed, over the plot, until it is let go.
    {"key_shown_pressed_while_paused", {},
     [](FacePainterTest& t) {
         t.session().TogglePause();
         t.session().ClickControl("5");
     },
     true},
    {"key_let_go_while_paused",
     [](FacePainterTest& t) {
         t.session().TogglePause();
         t.session().ClickControl("5");
     },
     [](FacePainterTest& t) { t.session().Release(); }, true},
    {"paused_click_on_a_key_without_a_pressed_image", {},
     [](FacePainterTest& t) {
         t.session().TogglePause();
         t.session().ClickControl("PLAN");
     },
     false},
};

class FaceAfter : public FacePainterTest, public testing::WithParamInterface<StepCase> {};

TEST_P(FaceAfter, IsTheWholePictureAndPaintsWhenItChanged) {
    for (int i = 0; i < 18; ++i) session_.Cycle();
    ASSERT_TRUE(Plot()) << "the first plot paints";
    if (GetParam().setup) {
        GetParam().setup(*this);
        Plot();
    }
    ASSERT_EQ(Differing(face_.picture(), whole_.picture()), 0);
    const Picture before = face_.picture();
    if (GetParam().step) GetParam().step(*this);
    const bool painted = Plot();
    EXPECT_EQ(Differing(face_.picture(), whole_.picture()), 0)
        << "the kept picture is not the one painted whole";
    EXPECT_EQ(painted, GetParam().paints);
    EXPECT_EQ(Differing(before, face_.picture()) > 0, GetParam().paints);
    EXPECT_FALSE(Plot()) << "a plot of the same face paints again";
}

INSTANTIATE_TEST_SUITE_P(Steps, FaceAfter, testing::ValuesIn(kStepCases), CaseName());

// A waypoint keyed, AUTO and HOLD, then a flight at 64x plotted every 19 cycles as the window
// does at 60 frames a second: after every plot the kept picture is the whole one, and it was
// painted exactly when the face changed.
TEST_F(FacePainterTest, FollowsAFlightPlotByPlot) {
    int painted = 0;
    int kept = 0;
    Picture before;
    const auto check = [&](const std::string& when) {
        const bool paints = Plot();
        ASSERT_EQ(Differing(face_.picture(), whole_.picture()), 0) << when;
        if (before.width() > 0) {
            EXPECT_EQ(paints, Differing(before, face_.picture()) > 0) << when;
        }
        (paints ? painted : kept) += 1;
        before = face_.picture();
    };
    check("first");
    for (const char* key : {"SET", "2", "4", "7", "2", "6", "9", "8", "4", "1", "2", "2", "1",
                            "8", "5", "0", "INSERT", "AUTO", "HOLD", "DIS_GS"}) {
        session_.ClickControl(key);
        check(std::string(key) + " down");
        session_.Cycle();
        check(std::string(key) + " cycled");
        session_.Release();
        for (int i = 0; i < 6; ++i) session_.Cycle();
        check(std::string(key) + " up");
    }
    for (int frame = 0; frame < 300; ++frame) {
        for (int i = 0; i < 19; ++i) session_.Cycle();
        check("frame " + std::to_string(frame));
        if (frame % 50 == 0) check("again at frame " + std::to_string(frame));
    }
    EXPECT_GT(painted, 20);
    EXPECT_GT(kept, 6);
}

}  // namespace
