// The stand-in panel host: loading a module, its function table, cycles and clicks.
#include "panelhost/modulehost/panel_host.h"

#include <algorithm>

#include "panelhost/modulehost/element_chain.h"
#include "panelhost/modulehost/mouse_areas.h"
#include "panelhost/modulehost/sound_choice.h"

// The static callbacks dereference active_ without checking it. It must therefore point at the
// live host before any gauge routine can call back through the table.
PanelHost* PanelHost::active_ = nullptr;

PanelHost::PanelHost(const std::filesystem::path& module_path, PanelPainter* painter)
    : painter_(painter), module_path_(module_path) {
    // The module reaches the host only through active_, so a second live host would take over the
    // first one's calls.
    if (active_ != nullptr) throw HostError("a panel host is already running a module");
    // A library still mapped would keep its globals from the earlier run. The constructor refuses
    // it before anything is loaded.
    if (IsModuleMapped(module_path)) {
        throw HostError(module_path.string() +
                        ": still in memory from an earlier load, so it would not start fresh");
    }
    // The table is filled before the module is loaded, so its entries are ready when the module is
    // handed the table.
    table_.ElementListQuery = OnQuery;
    table_.ElementListInstall = OnInstall;
    table_.ElementListInitialize = OnInitialize;
    table_.ElementListUpdate = OnUpdate;
    table_.ElementListGenerate = OnGenerate;
    table_.ElementListPlot = OnPlot;
    table_.ElementListKill = OnKill;
    table_.TriggerKeyEvent = OnTriggerKeyEvent;
    table_.LookupVar = OnLookupVar;
    // The library is chosen before the module exists, so the module's lookup by name finds the one
    // already loaded.
    ChosenSoundLibrary();   // the one the module will find, unless the command chose already

    active_ = this;
    // If loading or any gauge's start-up throws, active_ is cleared so a later host can be made.
    // The destructor does not run, so no gauge is killed.
    try {
        module_ = std::make_unique<GaugeModule>(module_path, &table_);
        const ResourceHandle handle = module_->resource_handle();
        for (GaugeHeader* gauge : module_->gauges()) {
            if (gauge->callback != nullptr) gauge->callback(gauge, SERVICE_PRE_INSTALL, handle);
            if (gauge->install != nullptr) gauge->install(handle);
            if (gauge->initialize != nullptr) gauge->initialize();
            // A fault stored during this gauge's calls is thrown before the next gauge is started.
            RaiseFault();
        }
    } catch (...) {
        active_ = nullptr;
        throw;
    }
}

PanelHost::~PanelHost() {
    try {
        // Only HostError is caught here.
        Close();
    } catch (const HostError&) {
        // Nothing more can be done for a module that will not leave.
    }
}

void PanelHost::Close() {
    // Close returns at once when the module is already gone, so the destructor after an explicit
    // Close does nothing.
    if (!module_) return;
    for (GaugeHeader* gauge : module_->gauges()) {
        if (gauge->callback != nullptr) gauge->callback(gauge, SERVICE_PRE_KILL, 0);
        if (gauge->kill != nullptr) gauge->kill();
    }
    // The module is unloaded and active_ cleared before the mapping check, so even when that check
    // throws, a new host can still be started.
    module_.reset();
    active_ = nullptr;
    if (IsModuleMapped(module_path_)) {
        throw HostError(module_path_.string() + ": still in memory after unloading it");
    }
    RaiseFault();
}

void PanelHost::Cycle() {
    // Events are cleared first, so cycle_events_ holds only what this cycle's updates send, plus
    // any clicks made after it.
    cycle_events_.clear();
    // The tick advances before the updates, so every gauge reading token 1 through OnLookupVar
    // sees the new value.
    variables_.Set(TOKEN_TICK, variables_.Get(TOKEN_TICK) + 1.0);
    for (GaugeHeader* gauge : module_->gauges()) {
        if (gauge->callback != nullptr) gauge->callback(gauge, SERVICE_PRE_UPDATE, 0);
        if (gauge->update != nullptr) gauge->update();
        RaiseFault();
    }
}

// The area of the gauges' lists that takes a call with `flags` at `point`, or null.
const MouseArea* PanelHost::AreaAt(PixelPoint point, std::uint32_t flags) const {
    // HitTest returns at most one area per gauge. If that area's flags do not match, the gauge's
    // other areas are not tried, and the search moves to the next gauge.
    for (GaugeHeader* gauge : module_->gauges()) {
        const MouseArea* area = HitTest(gauge->mouse_areas, point);
        if (area != nullptr && (area->mouse_flags & flags) != 0) return area;
    }
    return nullptr;
}

void PanelHost::Call(const MouseArea& area, PixelPoint point, std::uint32_t flags) {
    // The operation gets the point relative to the area's corner: a click at (30, 70) on an area
    // at (23, 59) arrives as (7, 11).
    PixelPoint relative{point.x - area.box.x, point.y - area.box.y};
    // The operation is never null here, because HitTest skips areas without one.
    area.operation(&relative, flags);
    RaiseFault();
}

const MouseArea* PanelHost::Click(PixelPoint point, std::uint32_t flags) {
    const MouseArea* area = AreaAt(point, flags);
    if (area != nullptr) Call(*area, point, flags);
    return area;
}

const MouseArea* PanelHost::Repeat(PixelPoint point, std::uint32_t flags) {
    const MouseArea* area = AreaAt(point, flags);
    // An area without MOUSE_REPEAT is not called again while held; null is returned as if nothing
    // were hit.
    if (area == nullptr || (area->mouse_flags & MOUSE_REPEAT) == 0) return nullptr;
    Call(*area, point, flags);
    return area;
}

void PanelHost::Press(PixelPoint point, int cycles, std::uint32_t flags) {
    // With zero cycles only the click is made. Each later cycle clears the events, so afterwards
    // cycle_events_ holds only the last cycle's events and its repeat.
    Click(point, flags);
    for (int i = 0; i < cycles; ++i) {
        Cycle();
        Repeat(point, flags);
    }
}

std::optional<std::uint32_t> PanelHost::LastEventValue(std::uint32_t event_id) const {
    // The walk runs from the back, so the value of the most recent event with that id is returned.
    for (auto event = cycle_events_.rbegin(); event != cycle_events_.rend(); ++event) {
        if (event->event_id == event_id) return event->value;
    }
    return std::nullopt;
}

ElementHeader* PanelHost::FindAnyElement(std::string_view name) const {
    // Only names that were found are cached. A name that is missing walks every gauge's list again
    // on each lookup.
    if (const auto found = found_elements_.find(name); found != found_elements_.end()) {
        return found->second;
    }
    for (GaugeHeader* gauge : module_->gauges()) {
        // When two gauges hold the same name, the first gauge in module order wins, and that
        // element is what the cache then keeps.
        if (ElementHeader* element = FindElement(*gauge->element_list, name)) {
            found_elements_.emplace(name, element);
            return element;
        }
    }
    return nullptr;
}

std::optional<std::string> PanelHost::Text(std::string_view element_name) const {
    ElementHeader* element = FindAnyElement(element_name);
    if (element == nullptr || element->kind != ELEMENT_STRING) return std::nullopt;
    // The cast relies on the kind check just above. A null text reads as an empty string, unlike a
    // missing element, which reads as empty.
    const char* text = reinterpret_cast<StringElement*>(element)->text;
    return std::string(text != nullptr ? text : "");
}

std::optional<bool> PanelHost::IsShown(std::string_view element_name) const {
    ElementHeader* element = FindAnyElement(element_name);
    if (element == nullptr) return std::nullopt;
    return !IsHidden(*element);
}

std::vector<std::string> PanelHost::ShownElements() const {
    std::vector<std::string> names;
    for (GaugeHeader* gauge : module_->gauges()) {
        for (ElementHeader* element : CollectElements(*gauge->element_list)) {
            // Unnamed elements are skipped, and a name seen again is kept only at its first
            // position.
            if (IsHidden(*element) || element->name == nullptr) continue;
            if (std::find(names.begin(), names.end(), element->name) == names.end()) {
                names.emplace_back(element->name);
            }
        }
    }
    return names;
}

void PanelHost::Plot() {
    // The painter is cleared once, before any gauge plots, so every list's drawing lands on the
    // same new picture.
    if (painter_ != nullptr) painter_->Clear();
    for (GaugeHeader* gauge : module_->gauges()) {
        if (gauge->plot != nullptr) gauge->plot();
        RaiseFault();
    }
}

void PanelHost::Fault(std::string message) {
    // Only the first fault is kept. An empty message records nothing, so a painter's empty result
    // for success leaves no fault.
    if (fault_.empty()) fault_ = std::move(message);
}

void PanelHost::RaiseFault() {
    if (fault_.empty()) return;
    std::string message = std::move(fault_);
    // The message is moved out and fault_ cleared before the throw. The moved-from string is not
    // relied on, and the next call starts without a fault.
    fault_.clear();
    throw HostError(message);
}

void HOSTCALL PanelHost::OnLookupVar(HostVar* variable) {
    // The old value is kept in previous before the new one is read from the host's variables.
    variable->previous = variable->value;
    variable->value = active_->variables_.Get(variable->token);
}

std::int32_t HOSTCALL PanelHost::OnTriggerKeyEvent(std::uint32_t event_id, std::uint32_t value) {
    active_->cycle_events_.push_back(KeyEvent{event_id, value});
    // Every event is recorded and reported as taken.
    return 1;
}

void HOSTCALL PanelHost::OnQuery(ElementHeader*) {}

void HOSTCALL PanelHost::OnInstall(ElementHeader* root, ResourceHandle module) {
    PanelHost& host = *active_;
    // The painter is shown the list only when element_lists_.Install reports true. Painter
    // exceptions are turned into a stored fault, because none may pass through the module's
    // frames.
    if (!host.element_lists_.Install(root) || host.painter_ == nullptr) return;
    try {
        host.Fault(host.painter_->Install(CollectElements(root), module));
    } catch (const std::exception& error) {
        host.Fault(error.what());
    }
}

void HOSTCALL PanelHost::OnInitialize(ElementHeader*) {}

void HOSTCALL PanelHost::OnUpdate(ElementHeader* root) {
    // Update returns an empty string when all is well, and Fault ignores that.
    active_->Fault(active_->element_lists_.Update(root));
}

void HOSTCALL PanelHost::OnGenerate(ElementHeader*, std::uint32_t) {}

void HOSTCALL PanelHost::OnPlot(ElementHeader* root) {
    PanelHost& host = *active_;
    // A plot of a list that was never installed is a fault even without a painter. It is checked
    // before the painter test.
    if (!host.element_lists_.IsInstalled(root)) {
        host.Fault("plot of an element list that was never installed");
        return;
    }
    if (host.painter_ == nullptr) return;
    try {
        host.Fault(host.painter_->Plot(CollectElements(root)));
    } catch (const std::exception& error) {
        host.Fault(error.what());
    }
}

void HOSTCALL PanelHost::OnKill(ElementHeader* root) {
    PanelHost& host = *active_;
    // The painter's Kill is called only when element_lists_.Kill reports true.
    if (host.element_lists_.Kill(root) && host.painter_ != nullptr) {
        host.painter_->Kill(CollectElements(root));
    }
}
