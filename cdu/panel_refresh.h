// The display gauge's service calls: click sound registration on install and release on kill,
// and before every update a pending plan import, the entry blink, key latch release and every
// lamp, pressed-key, knob and switch image.
#pragma once

#include <cstdint>

#include "host/gauge_records.h"
#include "state/ins_state.h"

// The images the refresh shows and hides, by what they show.
enum RefreshImage : int {
    IMAGE_HOLD_LAMP,
    IMAGE_BAT_LAMP,
    IMAGE_ALERT_LAMP,
    IMAGE_HOLD_DOWN,
    IMAGE_SET_DOWN,
    IMAGE_SET_LAMP,
    IMAGE_INSERT_DOWN,
    IMAGE_LAST_WPT_DOWN,
    IMAGE_LAST_WPT_LAMP,
    IMAGE_WPT_INC_DOWN,
    IMAGE_CLEAR_DOWN,
    IMAGE_KEY0_DOWN,        // IMAGE_KEY0_DOWN + n is the pressed image of digit key n
    IMAGE_KNOB_WPT = IMAGE_KEY0_DOWN + 10,
    IMAGE_KNOB_POS,
    IMAGE_KNOB_HDG_TIME,
    IMAGE_KNOB_DIS_GS,
    IMAGE_AUTO_KNOB,
    IMAGE_MAN_KNOB,
    REFRESH_IMAGE_COUNT,
};

// The longest chain the refresh walks; an image placed deeper is not found.
inline constexpr int REFRESH_CHAIN_MAX = 64;

// Where the images lie in the gauge's element chain, by place: the number of first-child steps
// from the root. The face's layout hands this down; the refresh walks the chain to find them.
struct RefreshImageChain {
    int deepest;                            // the largest place, where the walk may stop
    int image_at[REFRESH_CHAIN_MAX];        // the image at each place; -1 for none
};

// The chain description for images at `position` (each place shows one image). A place
// outside 0 to REFRESH_CHAIN_MAX - 1 leaves its image unfound.
constexpr RefreshImageChain RefreshImagesAt(const int (&position)[REFRESH_IMAGE_COUNT]) {
    RefreshImageChain chain{};
    for (int& image : chain.image_at) image = -1;
    for (int image = 0; image < REFRESH_IMAGE_COUNT; ++image) {
        const int place = position[image];
        if (place < 0 || place >= REFRESH_CHAIN_MAX) continue;
        chain.image_at[place] = image;
        if (place > chain.deepest) chain.deepest = place;
    }
    return chain;
}

// One service call of the display gauge on state `s`, its images found in `gauge`'s chain.
void ServeDisplayGauge(InsState& s, GaugeHeader* gauge, std::int32_t service_id,
                       std::uintptr_t extra, const RefreshImageChain& images);
