#include "panelhost/flight/hosted_unit.h"

#include <stdexcept>
#include <string>

#include "panelhost/drawing/png_writer.h"
#include "panelhost/modulehost/mouse_areas.h"

namespace flight {

void HostedUnit::SetVariable(std::uint32_t token, double value) {
    host_.variables().Set(token, value);
}

void HostedUnit::Cycle() { host_.Cycle(); }

void HostedUnit::Click(std::string_view control) {
    const std::optional<PixelPoint> centre = ControlCentre(control);
    if (!centre) throw std::logic_error("no control named " + std::string(control));
    host_.Click(*centre);
}

std::optional<int> HostedUnit::HeadingBug() const {
    const std::optional<std::uint32_t> value = host_.LastEventValue(EVENT_HEADING_BUG_SET);
    if (!value) return std::nullopt;
    return static_cast<int>(static_cast<std::int32_t>(*value));
}

std::string HostedUnit::DisplayText(std::string_view display) const {
    return host_.Text(display).value_or("");
}

void HostedUnit::Snapshot(const std::filesystem::path& png) {
    host_.Plot();
    WritePng(panel_.picture(), png);
}

}  // namespace flight
