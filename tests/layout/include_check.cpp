// Checks every include of the unit's folders and of the hosts against the layer rules.
#include "tests/layout/include_check.h"

#include <algorithm>
#include <fstream>

#include "tests/layout/include_scan.h"

namespace fs = std::filesystem;

namespace {

std::string Describe(const Include& include) {
    std::string text = include.file + ":" + std::to_string(include.line) + ": includes " +
                       include.written;
    const std::string as_written = include.written.substr(1, include.written.size() - 2);
    if (include.reaches != as_written) text += " (" + include.reaches + ")";
    return text;
}

// A folder of this tree: one the rules name, or one that stands at the source root. Other
// includes, of the system or of libraries, are not the rules' business.
bool ProjectFolder(const fs::path& root, const LayerRules& rules, const std::string& folder) {
    if (folder.empty() || folder == "..") return false;
    return FindUnitFolder(rules, folder) != nullptr || fs::is_directory(root / folder);
}

const std::string kRoomsFolder = "panelhost/";

// The part or else the room whose folder holds `path`, relative to the source root; nullptr
// for a path outside every room.
const Room* RoomHolding(const LayerRules& rules, const std::string& path) {
    const Room* found = nullptr;
    for (const Room& room : rules.rooms) {
        if (path.starts_with(kRoomsFolder + room.name + "/") &&
            (found == nullptr || room.name.size() > found->name.size()))
            found = &room;
    }
    return found;
}

// Its own files, its room's own files (those outside the parts), and the rooms below: a room's
// own files include none of its parts, which sit above them, and a part no other part.
bool MayInclude(const Room& from, const Room& to) {
    return &from == &to || to.name == from.room || from.below.contains(to.room);
}

std::string Named(const Room& room) { return (room.IsPart() ? "part " : "room ") + room.name; }

}  // namespace

std::vector<std::string> UnitViolations(const fs::path& root, const LayerRules& rules) {
    std::vector<std::string> violations;
    for (const UnitFolder& folder : rules.unit) {
        for (const Include& include : IncludesAt(root, folder.name)) {
            const std::string target = TopFolder(include.reaches);
            if (target == folder.name || folder.below.contains(target) ||
                !ProjectFolder(root, rules, target))
                continue;
            violations.push_back(Describe(include) + ", which " + folder.name +
                                 "/ may not include");
        }
    }
    return violations;
}

std::vector<std::string> HostViolations(const fs::path& root, const LayerRules& rules) {
    std::vector<std::string> violations;
    for (const std::string& host : rules.hosts) {
        for (const Include& include : IncludesAt(root, host)) {
            const std::string target = TopFolder(include.reaches);
            if (FindUnitFolder(rules, target) == nullptr || rules.shared.contains(target) ||
                rules.shared.contains(include.reaches))
                continue;
            violations.push_back(Describe(include) + ", the module's side, not a shared record");
        }
    }
    return violations;
}

std::vector<std::string> RoomViolations(const fs::path& root, const LayerRules& rules) {
    std::vector<std::string> violations;
    for (const Include& include : IncludesAt(root, kRoomsFolder)) {
        const Room* from = RoomHolding(rules, include.file);
        if (from == nullptr || !include.reaches.starts_with(kRoomsFolder)) continue;
        const Room* to = RoomHolding(rules, include.reaches);
        if (to == nullptr) {
            violations.push_back(Describe(include) + ", which is in no room of panelhost/");
        } else if (!MayInclude(*from, *to)) {
            violations.push_back(Describe(include) + ", of " + Named(*to) + ", which " +
                                 Named(*from) + " may not include by its rule \"" + from->rule +
                                 "\"");
        }
    }
    return violations;
}

std::vector<std::string> FoldersInNoRoom(const fs::path& root, const LayerRules& rules) {
    std::vector<std::string> found;
    if (!fs::is_directory(root / kRoomsFolder)) return found;
    for (const auto& entry : fs::directory_iterator(root / kRoomsFolder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && FindRoom(rules, name) == nullptr)
            found.push_back(kRoomsFolder + name);
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> ModuleDeclarationsInSharedRecords(const fs::path& root) {
    std::vector<std::string> found;
    if (!fs::is_directory(root / "host")) return found;
    std::vector<fs::path> files(fs::directory_iterator(root / "host"), fs::directory_iterator());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::string text;
        for (int number = 1; std::getline(in, text); ++number) {
            const auto start = text.find_first_not_of(" \t");
            if (start == std::string::npos || text.compare(start, 7, "extern ") != 0 ||
                text.compare(start, 11, "extern \"C\" ") == 0 || text.back() == '{')
                continue;
            found.push_back(fs::relative(file, root).generic_string() + ":" +
                            std::to_string(number) + ": " + text.substr(start));
        }
    }
    return found;
}
