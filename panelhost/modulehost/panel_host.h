// The stand-in panel host: loads a gauge module the way the simulator's panel system does,
// serves its calls through a function table, and drives it cycle by cycle. One PanelHost can
// be alive at a time, since the module reaches the host through plain function pointers.
//
// Load: a sound library is chosen unless one was (sound_choice.h: by default the counting
// stand-in); the module is loaded and the function table goes into its ImportTable before
// anything of it is called; then for each gauge in the module's order the callback with
// service 2 and the resource handle, install, initialize. Close (also done by the destructor):
// for each gauge service 12 and kill, then the module is unloaded.
// The panel is drawn by a painter the host is given; without one the host serves the module the
// same and draws nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/gauge_records.h"
#include "panelhost/modulehost/element_lists.h"
#include "panelhost/modulehost/gauge_module.h"
#include "panelhost/modulehost/host_variables.h"
#include "panelhost/modulehost/panel_painter.h"

// A fault of the module seen while serving it, or a host resource (font, bitmap) missing.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct KeyEvent {
    std::uint32_t event_id;
    std::uint32_t value;
};

class PanelHost {
public:
    // Throws ModuleError, HostError. The painter, when given, outlives the host.
    explicit PanelHost(const std::filesystem::path& module_path, PanelPainter* painter = nullptr);
    ~PanelHost();
    PanelHost(const PanelHost&) = delete;
    PanelHost& operator=(const PanelHost&) = delete;

    // Service 12 and kill for each gauge, then unload. Throws HostError when the module stays
    // mapped (its state would carry over into the next load).
    void Close();

    HostVariables& variables() { return variables_; }
    const HostVariables& variables() const { return variables_; }
    std::int64_t tick() const { return static_cast<std::int64_t>(variables_.Get(TOKEN_TICK)); }

    // One host cycle: the tick counter (token 1) advances by 1, then for each gauge the
    // callback with service 6 and the update routine.
    void Cycle();

    // The mouse area that would take a click at a point of the panel, or null.
    const MouseArea* AreaAt(PixelPoint point, std::uint32_t flags = MOUSE_LEFT_SINGLE) const;
    // One click at a point of the panel with the given mouse flags: the operation of the area
    // that contains it, with the point relative to the area. The area hit, or null.
    const MouseArea* Click(PixelPoint point, std::uint32_t flags = MOUSE_LEFT_SINGLE);
    // One of the calls made while the button stays down at a point after its click: the
    // operation of the area there, with the click's flags, when the area asks for repeats;
    // nothing otherwise. The area called, or null.
    const MouseArea* Repeat(PixelPoint point, std::uint32_t flags = MOUSE_LEFT_SINGLE);
    // The button held at a point for `cycles` cycles: the click, then per cycle one cycle and
    // one repeat.
    void Press(PixelPoint point, int cycles, std::uint32_t flags = MOUSE_LEFT_SINGLE);

    // Key events sent since the most recent cycle began.
    const std::vector<KeyEvent>& cycle_events() const { return cycle_events_; }
    std::optional<std::uint32_t> LastEventValue(std::uint32_t event_id) const;

    // The text of a string element by its layout name; empty when there is no such string.
    std::optional<std::string> Text(std::string_view element_name) const;
    // Whether the named element is shown; empty when there is no such element.
    std::optional<bool> IsShown(std::string_view element_name) const;
    // Layout names of the shown elements, in list order.
    std::vector<std::string> ShownElements() const;

    // Draws the panel: the painter cleared, then every gauge's plot routine.
    void Plot();

    const GaugeModule& module() const { return *module_; }

private:
    static PanelHost* active_;
    static void HOSTCALL OnLookupVar(HostVar* variable);
    static std::int32_t HOSTCALL OnTriggerKeyEvent(std::uint32_t event_id, std::uint32_t value);
    static void HOSTCALL OnQuery(ElementHeader* root);
    static void HOSTCALL OnInstall(ElementHeader* root, ResourceHandle module);
    static void HOSTCALL OnInitialize(ElementHeader* root);
    static void HOSTCALL OnUpdate(ElementHeader* root);
    static void HOSTCALL OnGenerate(ElementHeader* root, std::uint32_t phase);
    static void HOSTCALL OnPlot(ElementHeader* root);
    static void HOSTCALL OnKill(ElementHeader* root);

    // Keeps the first fault met inside a call from the module; thrown once the call returns,
    // since no exception may pass through the module's frames.
    void Fault(std::string message);
    void RaiseFault();
    void Call(const MouseArea& area, PixelPoint point, std::uint32_t flags);
    ElementHeader* FindAnyElement(std::string_view name) const;

    PanelFunctionTable table_{};
    HostVariables variables_;
    std::vector<KeyEvent> cycle_events_;
    ElementLists element_lists_;
    PanelPainter* painter_;
    std::string fault_;
    std::filesystem::path module_path_;
    std::unique_ptr<GaugeModule> module_;
    // Elements found by name so far: a flight reads a display on every cycle, and the module's
    // lists keep their elements for its life.
    mutable std::map<std::string, ElementHeader*, std::less<>> found_elements_;
};
