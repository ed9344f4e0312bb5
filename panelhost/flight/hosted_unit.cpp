// The unit in the stand-in host: inputs recorded and handed to the host, outputs read back.
#include "panelhost/flight/hosted_unit.h"

#include <stdexcept>
#include <string>

#include "panelhost/drawing/png_writer.h"
#include "panelhost/modulehost/mouse_areas.h"

namespace flight {

// The recorder hears of the input before the host gets it, so an input the host throws on is
// already in the record.
void HostedUnit::SetVariable(std::uint32_t token, double value) {
    if (recorder_ != nullptr) recorder_->SetVariable(token, value);
    host_.variables().Set(token, value);
}

void HostedUnit::Cycle() {
    if (recorder_ != nullptr) recorder_->Cycle();
    host_.Cycle();
}

void HostedUnit::RepeatAt(PixelPoint point) {
    if (recorder_ != nullptr) recorder_->Repeat(point);
    host_.Repeat(point);
}

// A named click is resolved to its control's centre and goes through ClickAt, so it is recorded as
// a click at that point, not by name.
void HostedUnit::Click(std::string_view control) {
    const std::optional<PixelPoint> centre = ControlCentre(control);
    if (!centre) throw std::logic_error("no control named " + std::string(control));
    ClickAt(*centre);
}

const MouseArea* HostedUnit::ClickAt(PixelPoint point) {
    if (recorder_ != nullptr) recorder_->Click(point);
    return ClickUnrecorded(point);
}

// The only path to the host's click. ImportPlan uses it because PlanDropped already records the
// PLAN click, and ClickAt would record it a second time.
const MouseArea* HostedUnit::ClickUnrecorded(PixelPoint point) { return host_.Click(point); }

void HostedUnit::ImportPlan(std::string_view bytes) {
    if (recorder_ != nullptr) recorder_->PlanDropped(bytes);   // the file and the PLAN click
    ClickUnrecorded(*ControlCentre("PLAN"));
}

std::optional<int> HostedUnit::HeadingBug() const {
    const std::optional<std::uint32_t> value = host_.LastEventValue(EVENT_HEADING_BUG_SET);
    if (!value) return std::nullopt;
    // The event value comes as an unsigned 32-bit word; reading it through int32_t makes it
    // signed, so 0xFFFFFFFF gives -1, not 4294967295.
    return static_cast<int>(static_cast<std::int32_t>(*value));
}

std::string HostedUnit::DisplayText(std::string_view display) const {
    // A display the host has no text for reads as an empty string, the same as a blank one.
    return host_.Text(display).value_or("");
}

void HostedUnit::Snapshot(const std::filesystem::path& png) {
    if (panel_ == nullptr) throw std::logic_error("Snapshot of a host that draws no picture");
    // Plot comes first, so the written picture is the face drawn now rather than whatever the
    // picture last held.
    host_.Plot();
    WritePng(panel_->picture(), png);
}

}  // namespace flight
