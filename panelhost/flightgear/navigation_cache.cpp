// FlightGear's navigation data cache, copied between its homes and the user's cache folder.
#include "panelhost/flightgear/navigation_cache.h"

#include <unistd.h>

#include <cstdlib>
#include <functional>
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

// Copies `from` to `to` through a file beside `to`, renamed into place once whole and only if
// `still_good` (when given) holds once it is copied.
bool CopyWhole(const fs::path& from, const fs::path& to,
               const std::function<bool()>& still_good = {}) {
    const fs::path part = to.string() + "." + std::to_string(getpid()) + ".part";
    std::error_code error;
    if (!fs::copy_file(from, part, fs::copy_options::overwrite_existing, error) ||
        (still_good && !still_good())) {
        fs::remove(part, error);
        return false;
    }
    fs::rename(part, to, error);
    if (error) fs::remove(part, error);
    return !error;
}

// No write to the cache is under way: SQLite keeps a journal (or a write-ahead log) beside a
// database while it writes.
bool NoWriteUnderWay(const fs::path& cache) {
    std::error_code error;
    for (const char* beside : {"-journal", "-wal"}) {
        if (fs::exists(cache.string() + beside, error) || error) return false;
    }
    return true;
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
        const auto size = fs::file_size(built, error);
        if (error) continue;
        if (fs::file_size(kept_one, error) == size && !error) continue;
        // The running FlightGear may be writing to it: a copy is kept only if no write was under
        // way before or after it, and the file did not change while it was copied.
        const auto written = fs::last_write_time(built, error);
        if (error || !NoWriteUnderWay(built)) continue;
        fs::create_directories(cache_dir, error);
        kept += CopyWhole(built, kept_one, [&] {
            std::error_code now;
            return NoWriteUnderWay(built) && fs::last_write_time(built, now) == written &&
                   fs::file_size(built, now) == size && !now;
        });
    }
    return kept;
}

}  // namespace flightgear
