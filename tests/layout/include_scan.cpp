// Finds the #include lines of the sources under a folder and resolves each against the source
// root and the including file's folder.
#include "tests/layout/include_scan.h"

#include <algorithm>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace {

// The target between its delimiters, and whether those were angle brackets, which decides where
// Reaches looks for it.
struct Directive {
    std::string target;
    bool angled;
};

// `#include "x"` or `#include <x>`, with any blanks around the `#`.
std::optional<Directive> ReadDirective(const std::string& text) {
    std::size_t at = text.find_first_not_of(" \t");
    if (at == std::string::npos || text[at] != '#') return std::nullopt;
    at = text.find_first_not_of(" \t", at + 1);
    // Blanks after the word are optional, so `#include"x"` is read. A word that only starts with
    // include, such as include_next, fails at the next check, because the character after seven
    // letters is neither a quote nor `<`.
    if (at == std::string::npos || text.compare(at, 7, "include") != 0) return std::nullopt;
    at = text.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (text[at] != '"' && text[at] != '<')) return std::nullopt;
    const bool angled = text[at] == '<';
    const auto close = text.find(angled ? '>' : '"', at + 1);
    if (close == std::string::npos) return std::nullopt;
    return Directive{text.substr(at + 1, close - at - 1), angled};
}

std::string Reaches(const fs::path& root, const std::string& file, const Directive& include) {
    if (!include.angled) {
        const fs::path beside = (fs::path(file).parent_path() / include.target).lexically_normal();
        const bool relative =
            include.target.starts_with("./") || include.target.starts_with("../");
        if (relative || fs::is_regular_file(root / beside)) return beside.generic_string();
    }
    return fs::path(include.target).lexically_normal().generic_string();
}

void ReadFile(const fs::path& root, const fs::path& path, std::vector<Include>& found) {
    // The file is recorded relative to root with forward slashes, so it matches the FILE of the
    // "FILE:LINE" reports.
    const std::string file = fs::relative(path, root).generic_string();
    std::ifstream in(path);
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        const std::optional<Directive> include = ReadDirective(text);
        if (!include) continue;
        const char open = include->angled ? '<' : '"';
        const char close = include->angled ? '>' : '"';
        found.push_back({file, number, open + include->target + close,
                         Reaches(root, file, *include)});
    }
}

bool IsSource(const fs::path& path) {
    return path.extension() == ".h" || path.extension() == ".cpp";
}

}  // namespace

std::vector<Include> IncludesAt(const fs::path& root, const std::string& path) {
    std::vector<Include> found;
    if (fs::is_regular_file(root / path)) {
        ReadFile(root, root / path, found);
        return found;
    }
    if (!fs::is_directory(root / path)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(root / path)) {
        if (entry.is_regular_file() && IsSource(entry.path())) ReadFile(root, entry.path(), found);
    }
    // recursive_directory_iterator gives no set order, so sorting by file and then line keeps the
    // reports stable. A single file needs no sort, because getline reads it in line order.
    std::sort(found.begin(), found.end(), [](const Include& a, const Include& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return found;
}

std::string TopFolder(const std::string& path) {
    const auto slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
