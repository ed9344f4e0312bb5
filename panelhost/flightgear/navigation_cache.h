// FlightGear's navigation data cache (navdata_*.cache in its home), kept between the FlightGears
// panelhost starts. FlightGear builds it from its airport and navaid files when its home has
// none, 10 to 15 s of every start on a two-core machine; each FlightGear of panelhost's gets a
// fresh home, so the cache is kept in the user's cache folder and copied into each new home.
// FlightGear checks the copy against its files and builds it anew when they have changed.
// A cache is only a speed-up: what cannot be read or written is left as it is.
#pragma once

#include <filesystem>
#include <optional>

namespace flightgear {

// $XDG_CACHE_HOME/panelhost/flightgear, else ~/.cache/panelhost/flightgear; nothing when
// neither variable is set.
std::optional<std::filesystem::path> NavigationCacheDir();

// Copies the kept caches into FlightGear's fresh home; returns how many it copied.
int BringNavigationCache(const std::filesystem::path& cache_dir,
                         const std::filesystem::path& home);

// Keeps the caches FlightGear built in its home, where the kept one is missing or differs in
// size; each written beside its place and renamed into it, so that a reader never sees half of
// one. Returns how many it kept.
int KeepNavigationCache(const std::filesystem::path& home,
                        const std::filesystem::path& cache_dir);

}  // namespace flightgear
