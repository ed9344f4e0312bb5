// The display gauge's callback, with the element of the chain that shows each image the refresh
// shows and hides.
#include "panel/ins_gauge_callback.h"

#include "cdu/panel_refresh.h"
#include "panel/ins_elements.h"

// Declared only: reaching it at compile time names a refresh image left without an element.
void RefreshImageWithoutElement();

namespace {

// Which element of the chain shows each image the refresh shows and hides.
consteval RefreshImageChain InsImages() {
    int position[REFRESH_IMAGE_COUNT];
    for (int& place : position) place = -1;
    position[IMAGE_HOLD_LAMP] = E_HOLD_LAMP;
    position[IMAGE_BAT_LAMP] = E_BAT_LAMP;
    position[IMAGE_ALERT_LAMP] = E_ALERT_LAMP;
    position[IMAGE_HOLD_DOWN] = E_HOLD_DOWN;
    position[IMAGE_SET_DOWN] = E_SET_DOWN;
    position[IMAGE_SET_LAMP] = E_SET_LAMP;
    position[IMAGE_INSERT_DOWN] = E_INSERT_DOWN;
    position[IMAGE_LAST_WPT_DOWN] = E_LAST_WPT_DOWN;
    position[IMAGE_LAST_WPT_LAMP] = E_LAST_WPT_LAMP;
    position[IMAGE_WPT_INC_DOWN] = E_WPT_INC_DOWN;
    position[IMAGE_CLEAR_DOWN] = E_CLEAR_DOWN;
    const int digit_keys[10] = {E_KEY0_DOWN, E_KEY1_DOWN, E_KEY2_DOWN, E_KEY3_DOWN, E_KEY4_DOWN,
                                E_KEY5_DOWN, E_KEY6_DOWN, E_KEY7_DOWN, E_KEY8_DOWN, E_KEY9_DOWN};
    for (int digit = 0; digit < 10; ++digit)
        position[IMAGE_KEY0_DOWN + digit] = digit_keys[digit];
    position[IMAGE_KNOB_WPT] = E_KNOB_WPT;
    position[IMAGE_KNOB_POS] = E_KNOB_POS;
    position[IMAGE_KNOB_HDG_TIME] = E_KNOB_HDG_TIME;
    position[IMAGE_KNOB_DIS_GS] = E_KNOB_DIS_GS;
    position[IMAGE_AUTO_KNOB] = E_AUTO_KNOB;
    position[IMAGE_MAN_KNOB] = E_MAN_KNOB;
    for (int place : position)
        if (place < 0) RefreshImageWithoutElement();
    return RefreshImagesAt(position);
}

constexpr RefreshImageChain INS_IMAGES = InsImages();

}  // namespace

void HOSTCALL InsGaugeCallback(GaugeHeader* gauge, std::int32_t service_id, std::uintptr_t extra) {
    ServeDisplayGauge(ins_state, gauge, service_id, extra, INS_IMAGES);
}
