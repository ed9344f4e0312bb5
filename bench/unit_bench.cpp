// What one update of the unit costs. A whole host cycle (both gauges' service 6 and update
// routines, with the seven string callbacks run by each update) is measured beside two floors:
// the trigonometry and square root of the leg solution alone, on the same inputs, and all of a
// cycle's unavoidable work (its calls across the interface, each distinct trigonometric term
// once and its texts written as bytes). The file work of a keyed insert and of a plan import is
// measured on its own.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>

#include "bench/bench_files.h"
#include "bench/bench_host.h"
#include "cdu/mode_keys.h"
#include "host/elements.h"
#include "host/gauge_records.h"
#include "host/host_units.h"
#include "module/linkage.h"
#include "nav/nav_constants.h"
#include "nav/waypoint_fetch.h"
#include "panel/ins_elements.h"
#include "state/ins_state.h"
#include "store/plan_import.h"
#include "store/waypoint_store.h"

namespace {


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
    bench_host::Set(TOKEN_LATITUDE, LATITUDE_DEG * LAT_UNITS_PER_DEG);
    bench_host::Set(TOKEN_LONGITUDE, (360 + LONGITUDE_EAST_DEG) * LON_UNITS_PER_DEG);
    bench_host::Set(TOKEN_MAGVAR, -15.5);
    bench_host::Set(TOKEN_GROUND_SPEED, 240.0);
    bench_host::Set(TOKEN_WIND_SPEED, 45.0);
    bench_host::Set(TOKEN_WIND_DIRECTION, 250.0);
    bench_host::Set(TOKEN_MACH, 0.78 * MACH_UNITS);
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
    DecodeToWaypoint(ins_state);
    bench_host::Cycle();                      // power copies refreshed
    OnSelectHdgTime(&click_point, MOUSE_LEFT_SINGLE);
    OnHold(&click_point, MOUSE_LEFT_SINGLE);
    for (int i = 0; i < 10; ++i) bench_host::Cycle();   // HOLD's key latch released
    const bool flying = ins_state.hold_engaged == 1 && ins_state.wca_sine != -999 &&
                        ins_state.gs_kt > 40 && ins_state.key_latch[KEY_HOLD] == 0 &&
                        bench_host::key_events() > 0;
    // From here on the host serves the cycle without keeping a record of it.
    bench_host::Host().Record(false);
    return flying;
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
    const double tas = std::sqrt(SOUND_SPEED_SQ_KT2_PER_K * in.oat_k) * in.mach;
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
    PanelFunctionTable& host = bench_host::Host().table();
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
    bench_host::Install();      // the stand-in's own update back in its table
}
BENCHMARK(InterfaceCallsOnly);

// Each distinct trigonometric value of the leg solution computed once: the sines and cosines of
// the two latitudes and of the longitude difference, acos, atan2, the three fmod, the square
// root, the sine of the wind angle and asin.
double DistinctTrigonometry(const TrigInputs& in) {
    const double sin_pos = std::sin(in.pos_lat);
    const double cos_pos = std::cos(in.pos_lat);
    const double sin_wpt = std::sin(in.wpt_lat);
    const double cos_wpt = std::cos(in.wpt_lat);
    const double lon_difference = in.pos_lon + in.wpt_lon;
    const double sin_dlon = std::sin(lon_difference);
    const double cos_dlon = std::cos(lon_difference);
    const double distance = std::acos(sin_pos * sin_wpt + cos_pos * cos_wpt * cos_dlon);
    double course = std::fmod(
        std::atan2(cos_wpt * sin_dlon, cos_pos * sin_wpt - sin_pos * cos_wpt * cos_dlon), TWO_PI);
    course = std::fmod(course + in.magvar, TWO_PI);
    const double tas = std::sqrt(SOUND_SPEED_SQ_KT2_PER_K * in.oat_k) * in.mach;
    const double wca_sine = std::sin(in.wind_dir + course - in.magvar) * (in.wind_speed / tas);
    const double heading = std::fmod(course - std::asin(wca_sine), TWO_PI);
    return distance + heading;
}

// What a cycle needs done by a host serving the unit, as the unit calls it, read from one real
// cycle: the tokens read through LookupVar, in order, and the counts of key events and
// element-list updates.
struct CycleCalls {
    static constexpr std::size_t LOOKUP_LIMIT = 64;
    std::uint32_t lookup_tokens[LOOKUP_LIMIT];
    std::size_t lookups;
    std::size_t key_events;
    std::size_t list_updates;
};

bool RecordOneCycle(CycleCalls& calls) {
    FakeHost& host = bench_host::Host();
    host.ClearRecords();
    host.Record(true);
    bench_host::Cycle();
    host.Record(false);
    calls.lookups = host.lookups().calls();
    calls.key_events = host.key_events().calls();
    calls.list_updates = 0;
    for (const ElementCall& call : host.element_calls()) {
        calls.list_updates += std::strcmp(call.first, "update") == 0 ? 1 : 0;
    }
    if (calls.lookups > CycleCalls::LOOKUP_LIMIT || host.lookups().dropped() != 0) return false;
    for (std::size_t k = 0; k < calls.lookups; ++k) calls.lookup_tokens[k] = host.lookups()[k];
    return true;
}

// The floor of a whole cycle: the host's 18 calls into the unit (two service-6 callbacks, two
// update routines, 14 string callbacks) made to functions that do nothing; the unit's calls out
// as a cycle makes them, each through the stand-in's own table (host-variable reads, the key
// event, the element-list updates, which here run no callbacks); each distinct trigonometric
// term once; and the 14 texts copied ready-made, each of its length, into the host's buffers.
void CycleFloor(benchmark::State& state) {
    if (!SetUpFlyingUnit()) {
        state.SkipWithError("the unit is not flying with HOLD and a wind correction");
        return;
    }
    CycleCalls calls{};
    if (!RecordOneCycle(calls)) {
        state.SkipWithError("a cycle read more host variables than the floor holds");
        return;
    }
    constexpr int STRING_COUNT = static_cast<int>(std::tuple_size_v<decltype(ins_strings)>);
    StringElement* strings[STRING_COUNT];
    for (int k = 0; k < STRING_COUNT; ++k) strings[k] = &ins_strings[k];
    char ready[STRING_COUNT][HostStandIn::TEXT_CAPACITY];
    std::size_t length[STRING_COUNT];
    for (int k = 0; k < STRING_COUNT; ++k) {
        if (strings[k]->text == nullptr) {
            state.SkipWithError("a string element has no text buffer");
            return;
        }
        length[k] = std::strlen(strings[k]->text) + 1;
        std::memcpy(ready[k], strings[k]->text, length[k]);
    }
    HostVar variables[CycleCalls::LOOKUP_LIMIT];
    for (std::size_t k = 0; k < calls.lookups; ++k) {
        variables[k] = HostVar{calls.lookup_tokens[k], {0, 0}, 0, 0};
    }

    const InsState& s = ins_state;
    TrigInputs inputs{s.pos_lat_rad, s.pos_lon_rad, s.wpt_lat_rad, s.wpt_lon_rad, s.magvar_rad,
                      s.wind_dir_rad, s.wind_speed_kt, s.oat_k, 0.78};
    FakeHost& stand_in = bench_host::Host();
    stand_in.RunStringCallbacks(false);
    PanelFunctionTable& host = stand_in.table();
    ElementHeader* root = *Linkage.gauges[0]->element_list;
    GaugeCallback callback = EmptyGaugeCallback;
    void(HOSTCALL * update)() = EmptyUpdate;
    StringCallback string_callback = EmptyStringCallback;
    for (auto _ : state) {
        benchmark::DoNotOptimize(callback);
        benchmark::DoNotOptimize(update);
        benchmark::DoNotOptimize(string_callback);
        benchmark::DoNotOptimize(inputs);
        for (int gauge = 0; gauge < 2; ++gauge) {
            callback(Linkage.gauges[gauge], SERVICE_PRE_UPDATE, 0);
            update();
            for (int k = 0; k < STRING_COUNT; ++k) {
                string_callback(strings[k]);
                std::memcpy(strings[k]->text, ready[k], length[k]);
            }
        }
        for (std::size_t k = 0; k < calls.lookups; ++k) host.LookupVar(&variables[k]);
        for (std::size_t k = 0; k < calls.key_events; ++k) {
            host.TriggerKeyEvent(EVENT_HEADING_BUG_SET, 90);
        }
        for (std::size_t k = 0; k < calls.list_updates; ++k) host.ElementListUpdate(root);
        double result = DistinctTrigonometry(inputs);
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();     // the texts and the variables are the host's to read
    }
    stand_in.RunStringCallbacks(true);
    // The counts read from the real cycle, shown beside the figure (a counter would break the
    // CSV output, which wants the same counters in every row).
    state.SetLabel(std::to_string(calls.lookups) + " reads, " + std::to_string(calls.key_events) +
                   " key events, " + std::to_string(calls.list_updates) + " list updates");
}
BENCHMARK(CycleFloor);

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
    for (auto _ : state) StoreWaypoint(ins_state, 50, 0.7603, 2.0284);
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
        ImportFlightPlan(ins_state);
    }
    bench_files::LeaveScratchDirectory(directory);
}
BENCHMARK(ImportPlanOf99)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
