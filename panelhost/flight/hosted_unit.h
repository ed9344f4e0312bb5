// The unit as the stand-in panel host runs it, seen through what a flight needs.
#pragma once

#include "panelhost/drawing/panel_picture.h"
#include "panelhost/flight/unit_panel.h"
#include "panelhost/modulehost/panel_host.h"

namespace flight {

class HostedUnit : public UnitPanel {
public:
    // `panel` is the picture the host draws into (its painter).
    HostedUnit(PanelHost& host, const PanelPicture& panel) : host_(host), panel_(panel) {}

    void SetVariable(std::uint32_t token, double value) override;
    void Cycle() override;
    void Click(std::string_view control) override;
    std::optional<int> HeadingBug() const override;
    std::string DisplayText(std::string_view display) const override;
    void Snapshot(const std::filesystem::path& png) override;

private:
    PanelHost& host_;
    const PanelPicture& panel_;
};

}  // namespace flight
