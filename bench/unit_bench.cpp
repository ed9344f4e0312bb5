// What one update of the unit costs. A whole host cycle (both gauges' service 6 and update
// routines, with the seven string callbacks run by each update) is measured beside its floor:
// the trigonometry and square root of the leg solution alone, on the same inputs. The file
// work of a keyed insert and of a plan import is measured on its own.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/bench_files.h"
#include "bench/bench_host.h"
#include "binding/import_table.h"
#include "cdu/mode_keys.h"
#include "host/elements.h"
#include "host/gauge_records.h"
#include "module/linkage.h"
#include "panel/ins_elements.h"
#include "state/ins_state.h"
#include "store/plan_import.h"
#include "store/waypoint_store.h"

namespace {

constexpr double TWO_PI = 6.283185307179586;
constexpr double RAD_PER_DEG = 3.141592653589793 / 180;

// Near Seattle, westbound wind, cruising at Mach 0.78, HOLD on the leg to Boise.
constexpr double LATITUDE_DEG = 47.45;
constexpr double LONGITUDE_EAST_DEG = -122.31;
constexpr double TO_LAT_RAD = 0.76026;    // 43.56 N
constexpr double TO_LON_RAD = 2.02843;    // 116.22 W, west positive

PixelPoint click_point{2, 2};

bool SetUpFlyingUnit() {
    ins_state = InsState{};
    bench_host::Install();
    bench_host::Set(TOKEN_TICK, 1000);
    bench_host::Set(TOKEN_LATITUDE, LATITUDE_DEG * 111130.555557);
    bench_host::Set(TOKEN_LONGITUDE, (360 + LONGITUDE_EAST_DEG) * 781874935307.4);
    bench_host::Set(TOKEN_MAGVAR, -15.5);
    bench_host::Set(TOKEN_GROUND_SPEED, 240.0);
    bench_host::Set(TOKEN_WIND_SPEED, 45.0);
    bench_host::Set(TOKEN_WIND_DIRECTION, 250.0);
    bench_host::Set(TOKEN_MACH, 0.78 * 20480);
    bench_host::Set(TOKEN_OAT, -44.0);
    bench_host::Set(TOKEN_AP_MASTER, 1);
    bench_host::Set(TOKEN_AP_HEADING, 1);
    bench_host::Set(TOKEN_BATTERY_POWER, 1);
    bench_host::Set(TOKEN_MAIN_POWER, 1);
    // The TO waypoint as a fetch would leave it; no file is read on an ordinary update.
    ins_state.wpt_reload = 0;
    ins_state.last_wpt_number = 2;
    ins_state.wpt_lat_rad = TO_LAT_RAD;
    ins_state.wpt_lon_rad = TO_LON_RAD;
    bench_host::Cycle();                      // power copies refreshed
    OnSelectHdgTime(&click_point, MOUSE_LEFT_SINGLE);
    OnHold(&click_point, MOUSE_LEFT_SINGLE);
    for (int i = 0; i < 10; ++i) bench_host::Cycle();   // HOLD's key latch released
    return ins_state.hold_engaged == 1 && ins_state.wca_sine != -999 && ins_state.gs_kt > 40 &&
           ins_state.key_latch[KEY_HOLD] == 0 && bench_host::key_events() > 0;
}

void WholeCycle(benchmark::State& state) {
    if (!SetUpFlyingUnit()) {
        state.SkipWithError("the unit is not flying with HOLD and a wind correction");
        return;
    }
    for (auto _ : state) bench_host::Cycle();
    if (ins_state.hold_engaged != 1) state.SkipWithError("HOLD was released during the run");
}
BENCHMARK(WholeCycle);

struct TrigInputs {
    double pos_lat;
    double pos_lon;
    double wpt_lat;
    double wpt_lon;
    double magvar;
    double wind_dir;
    double wind_speed;
    double oat_k;
    double mach;
};

// The leg solution's calls of sin, cos, acos, atan2, fmod, sqrt and asin, in its order and
// number, without the host, the state record or the limits.
double TrigonometryOnly(const TrigInputs& in) {
    const double a = std::sin(in.pos_lat) * std::sin(in.wpt_lat) +
                     std::cos(in.pos_lat) * std::cos(in.wpt_lat) * std::cos(in.pos_lon + in.wpt_lon);
    const double distance = std::acos(a);
    const double lon_difference = in.pos_lon + in.wpt_lon;
    const double y = std::cos(in.wpt_lat) * std::sin(lon_difference);
    const double x = std::cos(in.pos_lat) * std::sin(in.wpt_lat) -
                     std::sin(in.pos_lat) * std::cos(in.wpt_lat) * std::cos(lon_difference);
    double course = std::fmod(std::atan2(y, x), TWO_PI);
    course = std::fmod(course + in.magvar, TWO_PI);
    const double tas = std::sqrt(1517 * in.oat_k) * in.mach;
    const double wca_sine = std::sin(in.wind_dir + course - in.magvar) * (in.wind_speed / tas);
    const double heading = std::fmod(course - std::asin(wca_sine), TWO_PI);
    return distance + heading;
}

void TrigonometryFloor(benchmark::State& state) {
    if (!SetUpFlyingUnit()) {
        state.SkipWithError("the unit is not flying with HOLD and a wind correction");
        return;
    }
    const InsState& s = ins_state;
    TrigInputs inputs{s.pos_lat_rad, s.pos_lon_rad, s.wpt_lat_rad, s.wpt_lon_rad, s.magvar_rad,
                      s.wind_dir_rad, s.wind_speed_kt, s.oat_k, 0.78};
    for (auto _ : state) {
        benchmark::DoNotOptimize(inputs);     // the inputs may have changed: nothing folds
        double result = TrigonometryOnly(inputs);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(TrigonometryFloor);

// The calls a cycle makes across the interface, with nothing done in them by the unit: the
// host's 18 calls into the unit (two service-6 callbacks, two update routines, 14 string
// callbacks), the two element-list updates they make back, and the unit's 40 host-variable
// reads and one key event.
void HOSTCALL EmptyGaugeCallback(GaugeHeader*, std::int32_t, std::uintptr_t) {}
void HOSTCALL EmptyUpdate() {}
double HOSTCALL EmptyStringCallback(StringElement*) { return 0; }

void InterfaceCallsOnly(benchmark::State& state) {
    if (!SetUpFlyingUnit()) {
        state.SkipWithError("the unit is not flying with HOLD and a wind correction");
        return;
    }
    GaugeCallback callback = EmptyGaugeCallback;
    void(HOSTCALL * update)() = EmptyUpdate;
    StringCallback string_callback = EmptyStringCallback;
    PanelFunctionTable& host = *ImportTable.panel_table;
    ElementHeader* root = *Linkage.gauges[0]->element_list;
    host.ElementListUpdate = [](ElementHeader*) {};
    HostVar* variables[] = {&ins_state.mv_batt_power, &ins_state.mv_tick};
    for (auto _ : state) {
        benchmark::DoNotOptimize(callback);
        benchmark::DoNotOptimize(update);
        benchmark::DoNotOptimize(string_callback);
        for (int gauge = 0; gauge < 2; ++gauge) {
            callback(Linkage.gauges[gauge], SERVICE_PRE_UPDATE, 0);
            update();
            host.ElementListUpdate(root);
            for (int k = 0; k < 7; ++k) string_callback(&InsString(E_RIGHT_DISPLAY));
        }
        for (int k = 0; k < 20; ++k) host.LookupVar(variables[k & 1]);
        for (int k = 0; k < 20; ++k) host.LookupVar(&ins_state.mv_lat);
        host.TriggerKeyEvent(EVENT_HEADING_BUG_SET, 90);
    }
    bench_host::Install();
}
BENCHMARK(InterfaceCallsOnly);

void ComputationUpdate(benchmark::State& state) {
    if (!SetUpFlyingUnit()) {
        state.SkipWithError("the unit is not flying with HOLD and a wind correction");
        return;
    }
    GaugeHeader* gauge = Linkage.gauges[1];
    for (auto _ : state) gauge->callback(gauge, SERVICE_PRE_UPDATE, 0);
}
BENCHMARK(ComputationUpdate);

void StringCallbacks(benchmark::State& state) {
    if (!SetUpFlyingUnit()) {
        state.SkipWithError("the unit is not flying with HOLD and a wind correction");
        return;
    }
    for (auto _ : state) {
        for (StringElement& string : ins_strings) string.callback(&string);
    }
}
BENCHMARK(StringCallbacks);

void StoreWaypointIn99Records(benchmark::State& state) {
    const std::string directory = bench_files::EnterScratchDirectory();
    if (directory.empty() || !bench_files::WriteWaypointFile99()) {
        state.SkipWithError("no scratch directory for the waypoint file");
        bench_files::LeaveScratchDirectory(directory);
        return;
    }
    ins_state = InsState{};
    ins_state.last_wpt_number = 99;
    for (auto _ : state) StoreWaypoint(50, 0.7603, 2.0284);
    bench_files::LeaveScratchDirectory(directory);
}
BENCHMARK(StoreWaypointIn99Records)->Unit(benchmark::kMicrosecond);

void ImportPlanOf99(benchmark::State& state) {
    const std::string directory = bench_files::EnterScratchDirectory();
    if (directory.empty() || !bench_files::WritePlan99()) {
        state.SkipWithError("no scratch directory for the plan");
        bench_files::LeaveScratchDirectory(directory);
        return;
    }
    ins_state = InsState{};
    for (auto _ : state) {
        ins_state.plan_import_pending = 1;
        ImportFlightPlan();
    }
    bench_files::LeaveScratchDirectory(directory);
}
BENCHMARK(ImportPlanOf99)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
