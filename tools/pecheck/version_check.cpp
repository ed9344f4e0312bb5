// Checks a module's version resource against the version the build gives it.
#include "tools/pecheck/version_check.h"

#include <charconv>
#include <cstdio>

#include "tools/pecheck/pe_directories.h"
#include "tools/pecheck/version_resource.h"

namespace {

using Problems = std::vector<std::string>;

std::string Dotted(std::uint32_t most, std::uint32_t least) {
    return std::to_string(most >> 16) + "." + std::to_string(most & 0xFFFF) + "." +
           std::to_string(least >> 16) + "." + std::to_string(least & 0xFFFF);
}

// Packs the expected four numbers the same way as the resource stores them. For example, version
// "1.0.0" has numbers {1,0,0,0}, so it gives most 0x00010000 and least 0.
void CheckNumbers(const char* what, const std::uint32_t (&found)[2], const ModuleVersion& version,
                  Problems& problems) {
    const auto& n = version.numbers;
    const std::uint32_t most = static_cast<std::uint32_t>(n[0]) << 16 | n[1];
    const std::uint32_t least = static_cast<std::uint32_t>(n[2]) << 16 | n[3];
    if (found[0] != most || found[1] != least) {
        problems.push_back(std::string("fixed ") + what + " is " + Dotted(found[0], found[1]) +
                           ", expected " + Dotted(most, least));
    }
}

// Windows shows the strings of the table that the Translation value names (language and code
// page), as the table's key of eight hex digits.
const VersionBlock* NamedStringTable(const VersionBlock& root, Problems& problems) {
    const VersionBlock* strings = root.Child("StringFileInfo");
    if (strings == nullptr || strings->children.empty()) {
        problems.push_back("no StringFileInfo string table");
        return nullptr;
    }
    const VersionBlock* vars = root.Child("VarFileInfo");
    const VersionBlock* translation = vars == nullptr ? nullptr : vars->Child("Translation");
    // Fewer than 4 bytes cannot hold both the language and the code page.
    if (translation == nullptr || translation->value.size() < 4) {
        problems.push_back("no VarFileInfo Translation naming the string table");
        return nullptr;
    }
    const auto& t = translation->value;
    char key[16];
    // Each 16-bit field is read little-endian and printed as four uppercase hex digits; for
    // example, bytes 09 04 B0 04 give the key "040904B0".
    std::snprintf(key, sizeof key, "%04X%04X", t[0] | t[1] << 8, t[2] | t[3] << 8);
    for (const VersionBlock& table : strings->children) {
        std::string upper = table.key;
        // Uppercasing ASCII letters lets a table keyed "040904b0" match.
        for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        if (upper == key) return &table;
    }
    // When no table matches, the problem lists the keys of the tables that exist, to show what was
    // found.
    std::string have;
    for (const VersionBlock& table : strings->children) have += " " + table.key;
    problems.push_back(std::string("Translation names string table ") + key +
                       ", which is not there (tables:" + have + ")");
    return nullptr;
}

// FileVersion and ProductVersion must equal the version text exactly as given, so "1.0" in the
// resource does not match "1.0.0". ProductName and FileDescription only need to be present and
// non-empty.
void CheckStrings(const VersionBlock& table, const ModuleVersion& version, Problems& problems) {
    for (const char* key : {"FileVersion", "ProductVersion"}) {
        const VersionBlock* value = table.Child(key);
        if (value == nullptr) {
            problems.push_back(std::string("no ") + key + " string");
        } else if (value->Text() != version.text) {
            problems.push_back(std::string(key) + " is \"" + value->Text() + "\", expected \"" +
                               version.text + "\"");
        }
    }
    for (const char* key : {"ProductName", "FileDescription"}) {
        const VersionBlock* value = table.Child(key);
        if (value == nullptr || value->Text().empty()) {
            problems.push_back(std::string("no ") + key + " string");
        }
    }
}

}  // namespace

// Parses numbers with from_chars, separated by single dots, and leaves any numbers not given at 0;
// for example, "1.2" gives {1,2,0,0}. Input such as "", "1.", "1..2", "-1", "+1", "70000" or five
// numbers is rejected. A fifth number is caught by count == 4 after it parses.
std::optional<ModuleVersion> ParseModuleVersion(std::string_view text) {
    ModuleVersion version{std::string(text), {0, 0, 0, 0}};
    std::size_t count = 0;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    while (true) {
        unsigned number = 0;
        const auto [stop, error] = std::from_chars(at, end, number);
        if (error != std::errc() || number > 0xFFFF || count == 4) return std::nullopt;
        version.numbers[count++] = static_cast<std::uint16_t>(number);
        if (stop == end) return version;
        if (*stop != '.') return std::nullopt;
        at = stop + 1;
    }
}

// Collects problems as messages instead of throwing, but malformed resource data still throws
// PeFormatError from the readers it calls. It stops early after a wrong count, root key or
// signature, because later checks would read meaningless data. Otherwise every later check runs
// and adds its own problems.
std::vector<std::string> CheckVersionResource(const PeImage& image, const ModuleVersion& version) {
    Problems problems;
    std::vector<PeResource> found;
    // Only numeric type 16 counts, with any name and language; a string type key spelled "16" is
    // not a version resource.
    for (const PeResource& resource : ReadResources(image))
        if (!resource.type.is_string && resource.type.id == RESOURCE_TYPE_VERSION)
            found.push_back(resource);
    if (found.size() != 1) {
        problems.push_back(found.empty() ? "no version resource (type 16)"
                                         : std::to_string(found.size()) +
                                               " version resources where Windows reads one");
        return problems;
    }
    const VersionBlock root = ParseVersionResource(ResourceData(image, found.front()));
    if (root.key != "VS_VERSION_INFO") {
        problems.push_back("the version resource's root is \"" + root.key +
                           "\", expected \"VS_VERSION_INFO\"");
        return problems;
    }
    const FixedFileInfo fixed = ReadFixedFileInfo(root);
    if (fixed.signature != FIXED_FILE_INFO_SIGNATURE) {
        problems.push_back("fixed file information signature is " + Hex(fixed.signature) +
                           ", expected " + Hex(FIXED_FILE_INFO_SIGNATURE));
        return problems;
    }
    CheckNumbers("file version", fixed.file_version, version, problems);
    CheckNumbers("product version", fixed.product_version, version, problems);
    if (fixed.file_type != FILE_TYPE_DLL) {
        problems.push_back("file type is " + std::to_string(fixed.file_type) + ", expected " +
                           std::to_string(FILE_TYPE_DLL) + " (a dynamic library)");
    }
    // When no table is returned, NamedStringTable has already recorded why.
    if (const VersionBlock* table = NamedStringTable(root, problems))
        CheckStrings(*table, version, problems);
    return problems;
}
