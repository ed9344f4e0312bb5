// The unit as the stand-in panel host runs it, seen through what a flight needs.
#pragma once

#include "panelhost/fly/unit_panel.h"
#include "panelhost/panel_host.h"

namespace fly {

class HostedUnit : public UnitPanel {
public:
    explicit HostedUnit(PanelHost& host) : host_(host) {}

    void SetVariable(std::uint32_t token, double value) override;
    void Cycle() override;
    void Click(std::string_view control) override;
    std::optional<int> HeadingBug() const override;
    std::string DisplayText(std::string_view display) const override;
    void Snapshot(const std::filesystem::path& png) override;

private:
    PanelHost& host_;
};

}  // namespace fly
