// FlightGear's navigation data cache, copied between its homes and the user's cache folder.
#include "panelhost/flightgear/navigation_cache.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace flightgear {

namespace fs = std::filesystem;

namespace {

// The navigation caches in `dir`: FlightGear names them after its version, navdata_2020_3.cache.
std::vector<fs::path> CachesIn(const fs::path& dir) {
    std::vector<fs::path> caches;
    std::error_code error;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("navdata_") && name.ends_with(".cache") &&
            it->is_regular_file(error)) {
            caches.push_back(it->path());
        }
    }
    return caches;
}

// Copies `from` to `to` through a file beside `to`, renamed into place once whole.
bool CopyWhole(const fs::path& from, const fs::path& to) {
    const fs::path part = to.string() + "." + std::to_string(getpid()) + ".part";
    std::error_code error;
    if (!fs::copy_file(from, part, fs::copy_options::overwrite_existing, error)) {
        fs::remove(part, error);
        return false;
    }
    fs::rename(part, to, error);
    if (error) fs::remove(part, error);
    return !error;
}

}  // namespace

std::optional<fs::path> NavigationCacheDir() {
    const char* cache_home = std::getenv("XDG_CACHE_HOME");
    if (cache_home && *cache_home) return fs::path(cache_home) / "panelhost" / "flightgear";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".cache" / "panelhost" / "flightgear";
    return std::nullopt;
}

int BringNavigationCache(const fs::path& cache_dir, const fs::path& home) {
    int copied = 0;
    for (const fs::path& cache : CachesIn(cache_dir)) {
        copied += CopyWhole(cache, home / cache.filename());
    }
    return copied;
}

int KeepNavigationCache(const fs::path& home, const fs::path& cache_dir) {
    int kept = 0;
    for (const fs::path& built : CachesIn(home)) {
        const fs::path kept_one = cache_dir / built.filename();
        std::error_code error;
        const auto kept_size = fs::file_size(kept_one, error);
        if (!error && kept_size == fs::file_size(built, error) && !error) continue;
        // The running FlightGear may be writing to it: a copy is kept only if no write was under
        // way (SQLite's journal beside it) and the file did not change while it was copied.
        const fs::path journal = built.string() + "-journal";
        const auto before = fs::last_write_time(built, error);
        const auto size_before = fs::file_size(built, error);
        if (error || fs::exists(journal)) continue;
        fs::create_directories(cache_dir, error);
        const fs::path part = kept_one.string() + "." + std::to_string(getpid()) + ".part";
        if (!fs::copy_file(built, part, fs::copy_options::overwrite_existing, error) ||
            fs::exists(journal) || fs::last_write_time(built, error) != before ||
            fs::file_size(built, error) != size_before || error) {
            fs::remove(part, error);
            continue;
        }
        fs::rename(part, kept_one, error);
        if (error) {
            fs::remove(part, error);
            continue;
        }
        ++kept;
    }
    return kept;
}

}  // namespace flightgear
