#include "panel/ins_gauge_callback.h"

#include "cdu/panel_refresh.h"
#include "panel/ins_elements.h"

namespace {

constexpr RefreshImageChain INS_IMAGES = {{
    E_HOLD_LAMP,     E_BAT_LAMP,      E_ALERT_LAMP,    E_HOLD_DOWN,      E_SET_DOWN,
    E_SET_LAMP,      E_INSERT_DOWN,   E_LAST_WPT_DOWN, E_LAST_WPT_LAMP,  E_WPT_INC_DOWN,
    E_CLEAR_DOWN,    E_KEY0_DOWN,     E_KEY1_DOWN,     E_KEY2_DOWN,      E_KEY3_DOWN,
    E_KEY4_DOWN,     E_KEY5_DOWN,     E_KEY6_DOWN,     E_KEY7_DOWN,      E_KEY8_DOWN,
    E_KEY9_DOWN,     E_KNOB_WPT,      E_KNOB_POS,      E_KNOB_HDG_TIME,  E_KNOB_DIS_GS,
    E_AUTO_KNOB,     E_MAN_KNOB,
}};

}  // namespace

void HOSTCALL InsGaugeCallback(GaugeHeader* gauge, std::int32_t service_id, std::uintptr_t extra) {
    ServeDisplayGauge(ins_state, gauge, service_id, extra, INS_IMAGES);
}
