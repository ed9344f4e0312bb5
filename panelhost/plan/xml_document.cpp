// An XML plan file parsed by pugixml, and the lines of its elements counted from byte offsets.
#include "panelhost/plan/xml_document.h"

#include <algorithm>

#include "panelhost/plan/plan_error.h"

namespace plan {

// bytes_ is a string_view and does not own the bytes, so the caller's buffer must outlive this
// document; LineAt counts newlines in it after parsing, including for the message thrown below.
XmlDocument::XmlDocument(const std::filesystem::path& path, std::string_view bytes)
    : path_(path), bytes_(bytes) {
    const pugi::xml_parse_result result = document_.load_buffer(
        bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        // result.offset is the byte where pugixml stopped. It goes through LineAt, which clamps
        // it, so the line in the message is still meaningful when the offset lies outside the
        // buffer.
        throw PlanError(path_.string() + ':' + std::to_string(LineAt(result.offset)) +
                        ": malformed XML: " + result.description());
    }
}

int XmlDocument::LineAt(std::ptrdiff_t offset) const {
    const std::size_t end =
        std::min(bytes_.size(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    return 1 + static_cast<int>(std::count(bytes_.begin(), bytes_.begin() + end, '\n'));
}

int XmlDocument::LineOf(pugi::xml_node node) const { return LineAt(node.offset_debug()); }

int XmlDocument::EndLine() const {
    return LineAt(static_cast<std::ptrdiff_t>(bytes_.size()) -
                  (bytes_.ends_with('\n') ? 1 : 0));
}

std::string XmlDocument::Where(pugi::xml_node node) const {
    return path_.string() + ':' + std::to_string(LineOf(node));
}

void XmlDocument::Refuse(pugi::xml_node node, const std::string& reason) const {
    throw PlanError(Where(node) + ": " + reason);
}

std::string_view TrimmedText(pugi::xml_node element) {
    std::string_view text = element.text().get();
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string Quoted(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size() && i < kLongest; ++i) {
        const char c = text[i];
        quoted += c >= 0x20 && c < 0x7F ? c : '?';
    }
    return quoted + (text.size() > kLongest ? "...\"" : "\"");
}

}  // namespace plan
