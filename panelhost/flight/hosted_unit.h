// The unit as the stand-in panel host runs it, seen through what a flight needs, with what a
// person at the panel adds: clicks at any point of the face, the further calls of an area a
// button held down makes, and a session recorder that is told of every input just before the
// host gets it.
#pragma once

#include <optional>
#include <string_view>

#include "host/elements.h"
#include "panelhost/drawing/panel_picture.h"
#include "panelhost/flight/unit_panel.h"
#include "panelhost/modulehost/panel_host.h"
#include "panelhost/scenario/session_recorder.h"

namespace flight {

class HostedUnit : public UnitPanel {
public:
    // `panel` is the picture the host draws into (its painter), null when it draws none;
    // `recorder` is null when nothing records. Both outlive the unit, as the host does.
    HostedUnit(PanelHost& host, const PanelPicture* panel, SessionRecorder* recorder = nullptr)
        : host_(host), panel_(panel), recorder_(recorder) {}

    void SetVariable(std::uint32_t token, double value) override;
    void Cycle() override;
    // Throws std::logic_error for a name the face lacks.
    void Click(std::string_view control) override;
    std::optional<int> HeadingBug() const override;
    std::string DisplayText(std::string_view display) const override;
    // Throws std::logic_error when the host draws no picture.
    void Snapshot(const std::filesystem::path& png) override;

    // A left click at a face point. Returns the area hit, or null.
    const MouseArea* ClickAt(PixelPoint point);
    // One more call of the area at a face point, as a host makes while a button clicked there
    // stays down on an area that repeats; whether it is held, and when to call, is the caller's.
    void RepeatAt(PixelPoint point);
    // The plan just put into the working directory as PLAN.PLN, `bytes` as it was written:
    // recorded as the file and its PLAN click, then imported by that click.
    void ImportPlan(std::string_view bytes);
    bool recording() const { return recorder_ != nullptr; }

private:
    const MouseArea* ClickUnrecorded(PixelPoint point);

    PanelHost& host_;
    const PanelPicture* panel_;
    SessionRecorder* recorder_;
};

}  // namespace flight
