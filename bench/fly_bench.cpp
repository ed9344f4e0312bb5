// What a simulated flight costs in `panelhost fly`: the sample route flown to its end by the
// loaded module (QOR_INS.gau through the stand-in host, as the command loads it), the
// simulated aircraft and the flight's statistics, as the command's own clock measures the
// flight: from the first flight step to the last, without loading, set-up or pictures.
// Reported as times real time (simulated seconds over wall-clock seconds), beside the unit's
// WholeCycle in the same run.
#include <benchmark/benchmark.h>

#include <sstream>

#include "panelhost/commands/fly/route_flight.h"
#include "panelhost/drawing/panel_picture.h"
#include "panelhost/flight/hosted_unit.h"
#include "panelhost/modulehost/panel_host.h"
#include "panelhost/modulehost/work_directory.h"
#include "panelhost/plan/flight_plan.h"
#include "panelhost/plan/work_copy.h"

namespace {

void FlySampleRoute(benchmark::State& state) {
    const plan::FlightPlan flight_plan = plan::ReadFlightPlan(INS_SAMPLE_PLAN);
    double simulated_s = 0;
    double wall_s = 0;
    for (auto _ : state) {
        WorkDirectory work;
        plan::CopyToWorkDirectory(flight_plan, work.path());
        PanelPicture panel;
        PanelHost host(INS_MODULE_PATH, &panel);
        flight::HostedUnit unit(host, &panel);
        fly::FlightSettings settings;
        settings.work_dir = work.path();
        settings.out_dir = work.path();
        std::ostringstream progress;
        const fly::FlightResult result = fly::Fly(unit, flight_plan.waypoints, settings, progress);
        host.Close();
        if (result.end != fly::FlightEnd::kReachedLast) {
            state.SkipWithError("the flight did not reach the last waypoint");
            return;
        }
        state.SetIterationTime(result.wall_s);
        simulated_s += result.time_s;
        wall_s += result.wall_s;
    }
    state.counters["x_real_time"] = simulated_s / wall_s;
    state.counters["simulated_s"] = simulated_s / static_cast<double>(state.iterations());
}
BENCHMARK(FlySampleRoute)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
