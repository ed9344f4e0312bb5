// The checks on a plan file's bytes, and telling XML from text.
#include "panelhost/plan/plan_bytes.h"

#include <algorithm>
#include <string>

#include "panelhost/plan/plan_error.h"

namespace plan {

// The checks run in a fixed order: size, then UTF-16 byte-order mark, then NUL. An oversized
// buffer is refused before it is scanned, and a UTF-16 file with a mark gets its own message
// rather than the NUL message its zero bytes would also trigger.
void CheckPlanBytes(const std::filesystem::path& path, std::string_view bytes) {
    if (bytes.size() > kMaxPlanBytes) {
        throw PlanError(path.string() + ": more than " + std::to_string(kMaxPlanBytes) +
                        " bytes (1 MiB), the most a flight plan file may have");
    }
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        // The first byte tells the two marks apart: FF FE is little-endian UTF-16 and FE FF is
        // big-endian.
        throw PlanError(path.string() + ": UTF-16 text (byte-order mark " +
                        (bytes[0] == '\xFF' ? "FF FE" : "FE FF") +
                        "); save the plan as UTF-8 or ANSI text");
    }
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string_view::npos) {
        const auto line = 1 + std::count(bytes.begin(), bytes.begin() + nul, '\n');
        throw PlanError(path.string() + ':' + std::to_string(line) +
                        ": a NUL byte: not UTF-8 or ANSI text (UTF-16 without a byte-order "
                        "mark?); save the plan as UTF-8 or ANSI text");
    }
}

bool LooksLikeXml(std::string_view bytes) {
    // The UTF-8 mark is dropped first so that an XML file saved with it still counts as XML. An
    // empty or all-blank text finds no character and is not XML.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '<';
}

}  // namespace plan
