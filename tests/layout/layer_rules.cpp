// Reads cmake/layers.txt: one rule a line, `unit FOLDER: BELOW...`, `host PATH` or
// `shared PATH`; `#` starts a comment.
#include "tests/layout/layer_rules.h"

#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// A unit line names only folders of earlier lines, so the rules can hold no cycle and the
// build's order is the order written.
void ReadUnitLine(const std::string& rest, int number, LayerRules& rules) {
    const auto colon = rest.find(':');
    const std::vector<std::string> name = Words(rest.substr(0, colon));
    if (colon == std::string::npos || name.size() != 1) {
        rules.problems.push_back(std::to_string(number) + ": expected `unit FOLDER: BELOW...`");
        return;
    }
    UnitFolder folder{name[0], Words(rest.substr(colon + 1)), {}};
    for (const std::string& below : folder.direct) {
        const UnitFolder* lower = FindUnitFolder(rules, below);
        if (lower == nullptr) {
            rules.problems.push_back(std::to_string(number) + ": " + below +
                                     " is not a unit folder of an earlier line");
            continue;
        }
        folder.below.insert(below);
        folder.below.insert(lower->below.begin(), lower->below.end());
    }
    rules.unit.push_back(folder);
}

}  // namespace

LayerRules ReadLayerRules(const std::filesystem::path& file) {
    LayerRules rules;
    std::ifstream in(file);
    if (!in) rules.problems.push_back("cannot read " + file.string());
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        const std::string rule = text.substr(0, text.find('#'));
        const std::vector<std::string> words = Words(rule);
        if (words.empty()) continue;
        const std::string rest = rule.substr(rule.find(words[0]) + words[0].size());
        if (words[0] == "unit") {
            ReadUnitLine(rest, number, rules);
        } else if (words[0] == "host" && words.size() == 2) {
            rules.hosts.push_back(words[1]);
        } else if (words[0] == "shared" && words.size() == 2) {
            rules.shared.insert(words[1]);
        } else {
            rules.problems.push_back(std::to_string(number) + ": not a rule: " + text);
        }
    }
    return rules;
}

const UnitFolder* FindUnitFolder(const LayerRules& rules, const std::string& name) {
    for (const UnitFolder& folder : rules.unit)
        if (folder.name == name) return &folder;
    return nullptr;
}
