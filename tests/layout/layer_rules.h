// The tree's include rules as cmake/layers.txt writes them: the unit's folders lowest first,
// each with every folder it may include, the hosts, and what every host may include.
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

struct LayerRules {
    std::vector<UnitFolder> unit;       // lowest first, as the build adds them
    std::vector<std::string> hosts;     // folders and files relative to the source root
    std::set<std::string> shared;       // folders and headers every host may include
    std::vector<std::string> problems;  // "LINE: what is wrong" for each line not taken
};

LayerRules ReadLayerRules(const std::filesystem::path& file);

// The unit folder called `name`, or nullptr.
const UnitFolder* FindUnitFolder(const LayerRules& rules, const std::string& name);
