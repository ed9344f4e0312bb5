// An XML plan file parsed once, with the file and line of any of its elements for messages.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace plan {

class XmlDocument {
public:
    // Parses `bytes`, the file at `path`, as they are: no conversion of the encoding, so that
    // a code page 1252 byte stays the byte it was and every element's offset is the file's. A
    // UTF-8 byte-order mark is skipped. Throws PlanError "PATH:LINE: malformed XML: WHAT".
    XmlDocument(const std::filesystem::path& path, std::string_view bytes);
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    pugi::xml_node root() const { return document_.document_element(); }

    // The line of the file where `node` starts, from 1 (the first line when not known).
    int LineOf(pugi::xml_node node) const;
    // The file's last line.
    int EndLine() const;
    // "PATH:LINE" of `node`.
    std::string Where(pugi::xml_node node) const;
    // Throws PlanError "PATH:LINE: REASON" for `node`.
    [[noreturn]] void Refuse(pugi::xml_node node, const std::string& reason) const;

private:
    int LineAt(std::ptrdiff_t offset) const;

    std::filesystem::path path_;
    std::string_view bytes_;
    pugi::xml_document document_;
};

// The text inside an element, its blanks around it removed.
std::string_view TrimmedText(pugi::xml_node element);

// `text` in double quotes for a message: bytes outside printable ASCII as '?', cut to 40.
std::string Quoted(std::string_view text);

}  // namespace plan
