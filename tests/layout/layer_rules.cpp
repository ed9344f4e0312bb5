// Reads cmake/layers.txt: one rule a line, `unit FOLDER: BELOW...`, `host PATH`, `shared PATH`,
// `room ROOM: BELOW...` or `part ROOM/FOLDER: BELOW...`; `#` starts a comment.
#include "tests/layout/layer_rules.h"

#include <fstream>
#include <optional>
#include <sstream>

namespace {

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The name before the colon and the names after it, in written order, before any closure is taken.
struct OrderedLine {
    std::string name;
    std::vector<std::string> direct;
};

// The NAME and BELOW... of a line `KIND NAME: BELOW...`, given what follows KIND.
std::optional<OrderedLine> ReadOrderedLine(const std::string& rest) {
    const auto colon = rest.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::vector<std::string> name = Words(rest.substr(0, colon));
    // The part before the colon must be exactly one word, so `room:` and `room a b:` are refused.
    if (name.size() != 1) return std::nullopt;
    return OrderedLine{name[0], Words(rest.substr(colon + 1))};
}

std::string Problem(int number, const std::string& what) {
    return std::to_string(number) + ": " + what;
}

// A unit line names only folders of earlier lines, so the rules can hold no cycle and the
// build's order is the order written.
void ReadUnitLine(const std::string& rest, int number, LayerRules& rules) {
    const std::optional<OrderedLine> line = ReadOrderedLine(rest);
    if (!line) {
        rules.problems.push_back(Problem(number, "expected `unit FOLDER: BELOW...`"));
        return;
    }
    // below collects each lower folder along with that folder's own below set. Lower folders are
    // read first, so their sets are already closed and one step suffices. With `unit state:`,
    // `unit store: state` and `unit module: store`, module's below is {store, state}.
    UnitFolder folder{line->name, line->direct, {}};
    for (const std::string& below : folder.direct) {
        const UnitFolder* lower = FindUnitFolder(rules, below);
        if (lower == nullptr) {
            rules.problems.push_back(
                Problem(number, below + " is not a unit folder of an earlier line"));
            // A name not read yet is recorded as a problem and skipped, but the folder is still
            // added with the names that were found.
            continue;
        }
        folder.below.insert(below);
        folder.below.insert(lower->below.begin(), lower->below.end());
    }
    rules.unit.push_back(folder);
}

// Room and part lines name only rooms of earlier lines, as unit lines do; a part names only
// rooms its room may include, being a narrower corner of it.
void ReadRoomLine(const std::string& kind, const std::string& rest, const std::string& text,
                  int number, LayerRules& rules) {
    const bool part = kind == "part";
    const std::optional<OrderedLine> line = ReadOrderedLine(rest);
    const auto slash = line ? line->name.find('/') : std::string::npos;
    // A part name must hold a slash and a room name must not; otherwise the line is refused with
    // its expected form.
    if (!line || part != (slash != std::string::npos)) {
        rules.problems.push_back(Problem(number, part ? "expected `part ROOM/FOLDER: BELOW...`"
                                                      : "expected `room ROOM: BELOW...`"));
        return;
    }
    if (FindRoom(rules, line->name) != nullptr) {
        rules.problems.push_back(Problem(number, line->name + " has a line already"));
        return;
    }
    // For a room, slash is npos, so substr gives the whole name and IsPart is false. For
    // `commands/run`, it gives `commands`.
    Room room{line->name, line->name.substr(0, slash), line->direct, {}, text};
    const Room* enclosing = FindRoom(rules, room.room);
    // A part needs its room on an earlier line, and that room must not be a part itself; otherwise
    // the whole line is dropped.
    if (part && (enclosing == nullptr || enclosing->IsPart())) {
        rules.problems.push_back(Problem(number, room.room + " is not a room of an earlier line"));
        return;
    }
    for (const std::string& below : room.direct) {
        const Room* lower = FindRoom(rules, below);
        // A part is never accepted as a room below, so no line can include a part.
        if (lower == nullptr || lower->IsPart()) {
            rules.problems.push_back(Problem(number, below + " is not a room of an earlier line"));
            continue;
        }
        // A part may only name rooms already in its room's closed below set, so it never reaches
        // more than its room does.
        if (part && !enclosing->below.contains(below)) {
            rules.problems.push_back(
                Problem(number, below + " is not among the rooms " + room.room + " may include"));
            continue;
        }
        room.below.insert(below);
        room.below.insert(lower->below.begin(), lower->below.end());
    }
    rules.rooms.push_back(room);
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // The end also trims \r, so CRLF files give the same rule text. A rule of only blanks gives an
    // empty string.
    const auto last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

}  // namespace

LayerRules ReadLayerRules(const std::filesystem::path& file) {
    LayerRules rules;
    std::ifstream in(file);
    if (!in) rules.problems.push_back("cannot read " + file.string());
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        // Everything from the first `#` is a comment, even mid-line. A line left with no words is
        // skipped.
        const std::string rule = text.substr(0, text.find('#'));
        const std::vector<std::string> words = Words(rule);
        if (words.empty()) continue;
        // rest is whatever follows the first word; the line readers parse the name and colon from
        // it themselves.
        const std::string rest = rule.substr(rule.find(words[0]) + words[0].size());
        if (words[0] == "unit") {
            ReadUnitLine(rest, number, rules);
        } else if (words[0] == "host" && words.size() == 2) {
            rules.hosts.push_back(words[1]);
        } else if (words[0] == "shared" && words.size() == 2) {
            rules.shared.insert(words[1]);
        } else if (words[0] == "room" || words[0] == "part") {
            ReadRoomLine(words[0], rest, Trimmed(rule), number, rules);
        } else {
            rules.problems.push_back(Problem(number, "not a rule: " + text));
        }
    }
    return rules;
}

const UnitFolder* FindUnitFolder(const LayerRules& rules, const std::string& name) {
    // The first match in reading order is returned. The pointer points into rules.unit and holds
    // only until that vector grows.
    for (const UnitFolder& folder : rules.unit)
        if (folder.name == name) return &folder;
    return nullptr;
}

const Room* FindRoom(const LayerRules& rules, const std::string& name) {
    for (const Room& room : rules.rooms)
        if (room.name == name) return &room;
    return nullptr;
}
