// The files and the summary a flight leaves behind: track.csv, summary.txt and the closing
// summary on the terminal.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "panelhost/commands/fly/route_flight.h"
#include "panelhost/flight/aircraft.h"

namespace fly {

// time_s, lat_deg, lon_deg, heading_deg (true), ground_speed_kt, to_wpt.
void WriteTrackCsv(const FlightResult& result, const std::filesystem::path& file);

// One "key value" pair a line, then one "passage N time_s closest_nm" line per passage.
void WriteSummaryFile(const FlightResult& result, const std::filesystem::path& file);

// Ends with the files the flight wrote.
void PrintSummary(const FlightResult& result, const std::vector<std::filesystem::path>& files,
                  std::ostream& out);

// The map's subtitle: the aircraft's settings.
std::string SettingsText(const flight::AircraftConfig& aircraft);

}  // namespace fly
