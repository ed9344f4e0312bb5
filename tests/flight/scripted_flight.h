// A unit that follows a script of heading bugs and TO numbers, and an aircraft that moves a
// degree north at each Follow: what the flight step and session are tested with, in place of
// the module and the simulated aircraft.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/panel_interface.h"
#include "panelhost/flight/aircraft_state.h"
#include "panelhost/flight/unit_panel.h"

namespace flight {

// Sends the heading bug and shows the TO waypoint of its script's entry for each cycle, and
// keeps the latitude variable it held when each cycle ran.
class ScriptedUnit : public UnitPanel {
public:
    struct Entry {
        std::optional<int> bug;
        const char* to_display;
    };
    explicit ScriptedUnit(std::vector<Entry> script) : script_(std::move(script)) {}

    void SetVariable(std::uint32_t token, double value) override { variables_[token] = value; }
    void Cycle() override {
        latitudes_seen.push_back(variables_[TOKEN_LATITUDE]);
        ++cycles_;
    }
    void Click(std::string_view) override {}
    std::optional<int> HeadingBug() const override { return Now().bug; }
    std::string DisplayText(std::string_view display) const override {
        return display == "wpt_number_display" ? Now().to_display : "";
    }
    void Snapshot(const std::filesystem::path&) override {}

    std::vector<double> latitudes_seen;

private:
    const Entry& Now() const { return script_.at(cycles_ - 1); }

    std::vector<Entry> script_;
    std::map<std::uint32_t, double> variables_;
    std::size_t cycles_ = 0;
};

// Moves a degree north at each Follow and keeps what it was told.
class ScriptedAircraft : public AircraftSource {
public:
    AircraftState State() const override {
        AircraftState state{};
        state.position = {lat_deg_, 10};
        return state;
    }
    void Follow(std::optional<int> heading_bug, double seconds) override {
        followed.emplace_back(heading_bug, seconds);
        lat_deg_ += 1;
    }

    std::vector<std::pair<std::optional<int>, double>> followed;

private:
    double lat_deg_ = 0;
};

}  // namespace flight
