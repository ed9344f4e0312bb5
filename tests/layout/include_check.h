// The include rules applied to a source tree: each include that breaks them, and each shared
// record that declares an object of the module, as "FILE:LINE: ..." lines in file order; and
// the folders of panelhost/ the rules leave out.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/layout/layer_rules.h"

// Includes of a unit folder that reach a project folder other than itself and those below it.
std::vector<std::string> UnitViolations(const std::filesystem::path& root, const LayerRules& rules);

// Includes of a host that reach the unit beyond what the rules share with every host.
std::vector<std::string> HostViolations(const std::filesystem::path& root, const LayerRules& rules);

// Includes of panelhost/'s files that reach a room other than their own and those it may
// include, by the `room` and `part` lines, or a folder of panelhost/ in no room.
std::vector<std::string> RoomViolations(const std::filesystem::path& root, const LayerRules& rules);

// The folders directly in panelhost/ that no `room` line names.
std::vector<std::string> FoldersInNoRoom(const std::filesystem::path& root, const LayerRules& rules);

// Lines of host/ that declare an object of the module, such as its exports: those belong on
// the module's side, where no host includes them.
std::vector<std::string> ModuleDeclarationsInSharedRecords(const std::filesystem::path& root);
