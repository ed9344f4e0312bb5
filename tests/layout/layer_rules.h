// The tree's include rules as cmake/layers.txt writes them: the unit's folders lowest first,
// each with every folder it may include, the hosts, what every host may include, and
// panelhost's rooms and their parts lowest first, each with every room it may include.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

struct UnitFolder {
    std::string name;                   // e.g. "nav"
    std::vector<std::string> direct;    // the folders its line names, e.g. "binding", "store"
    std::set<std::string> below;        // those and all they may include in turn
};

// A room of panelhost/, the folder panelhost/ROOM; or a part of one, a sub-folder of its room
// with a library of its own, which may include its room's files outside the parts.
struct Room {
    std::string name;                   // e.g. "flight", or the part "commands/run"
    std::string room;                   // the room itself, or a part's room, e.g. "commands"
    std::vector<std::string> direct;    // the rooms its line names, e.g. "scenario", "geo"
    std::set<std::string> below;        // those and all they may include in turn
    std::string rule;                   // its line, e.g. "room flight: scenario geo"

    bool IsPart() const { return name != room; }
};

struct LayerRules {
    std::vector<UnitFolder> unit;       // lowest first, as the build adds them
    std::vector<std::string> hosts;     // folders and files relative to the source root
    std::set<std::string> shared;       // folders and headers every host may include
    std::vector<Room> rooms;            // rooms and parts lowest first, as written
    std::vector<std::string> problems;  // "LINE: what is wrong" for each line not taken
};

LayerRules ReadLayerRules(const std::filesystem::path& file);

// The unit folder called `name`, or nullptr.
const UnitFolder* FindUnitFolder(const LayerRules& rules, const std::string& name);

// The room or part called `name`, or nullptr.
const Room* FindRoom(const LayerRules& rules, const std::string& name);
