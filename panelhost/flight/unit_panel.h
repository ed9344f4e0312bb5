// What a flight needs of the host that runs the unit: host variables in, one host cycle, clicks
// on the face's controls, and the unit's outputs (the heading bug, the display texts, a picture
// of the panel).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace flight {

class UnitPanel {
public:
    virtual ~UnitPanel() = default;

    virtual void SetVariable(std::uint32_t token, double value) = 0;
    virtual void Cycle() = 0;
    // A left click at the centre of a named control ("PLAN", "AUTO", "HOLD", "DIS_GS", …).
    virtual void Click(std::string_view control) = 0;
    // The value of the last heading-bug event of the most recent cycle, if one was sent.
    virtual std::optional<int> HeadingBug() const = 0;
    // The text of a display by its layout name: "left_display", "wpt_number_display", …
    virtual std::string DisplayText(std::string_view display) const = 0;
    virtual void Snapshot(const std::filesystem::path& png) = 0;
};

}  // namespace flight
