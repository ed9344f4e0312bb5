// The checks of a gauge module's PE file, grouped by area, each naming what is wrong.
#include "tools/pecheck/gauge_module_checks.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>

#include "host/unit_files.h"
#include "panel/face_table.h"
#include "tools/pecheck/allowed_imports.h"
#include "tools/pecheck/pe_directories.h"

namespace {

using Problems = std::vector<std::string>;

// The width and height are signed like a DIB header's, so they compare directly with what
// CheckBitmap reads.
struct BitmapSize {
    std::uint32_t id;
    std::int32_t width;
    std::int32_t height;
};

// The bitmaps of the display unit at their element sizes: one for each image element of the
// face table, and the update marker's.
std::vector<BitmapSize> ExpectedBitmaps() {
    // Rows marked NO_RESOURCE draw no bitmap and are skipped. If two rows share an id,
    // CheckBitmaps reports the second as missing, because the first one erases it from its map.
    std::vector<BitmapSize> bitmaps;
    for (const FaceElement& row : FACE_ELEMENTS)
        if (row.bitmap != NO_RESOURCE)
            bitmaps.push_back({row.bitmap, row.size.width, row.size.height});
    bitmaps.push_back({UPDATE_MARKER.bitmap, UPDATE_MARKER.size.width, UPDATE_MARKER.size.height});
    return bitmaps;
}

constexpr std::uint32_t CLICK_SOUND_ID = CLICK_SOUND_RESOURCE;
constexpr std::uint32_t CLICK_SOUND_SIZE = 3178;
// The size of the BITMAPINFOHEADER, which is also the value of its own first field.
constexpr std::uint32_t DIB_HEADER_SIZE = 40;
// 256 palette entries of 4 bytes each (blue, green, red, reserved).
constexpr std::uint32_t PALETTE_SIZE = 256 * 4;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// compare clamps the length to the text, so a text shorter than the prefix compares unequal
// instead of reading past its end.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Le32 and Le16 do no bounds checks. CheckBitmap first makes sure the header's 40 bytes are
// present, and CheckSound reads only after it knows there are 12 bytes.
std::uint32_t Le32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t Le16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

Problems CheckMachine(const PeImage& image) {
    Problems problems;
    // Machine and header kind are reported separately, so a 64-bit AMD64 file gets two problems.
    if (image.machine != MACHINE_I386) {
        problems.push_back("machine is " + Hex(image.machine) + ", expected " +
                           Hex(MACHINE_I386) + " (i386)");
    }
    if (image.pe32_plus) {
        problems.push_back("optional header is PE32+ (64-bit), expected PE32");
    }
    return problems;
}

Problems CheckLibrary(const PeImage& image) {
    Problems problems;
    if ((image.characteristics & FILE_CHARACTERISTIC_DLL) == 0) {
        problems.push_back("file characteristics " + Hex(image.characteristics) +
                           " lack the DLL flag " + Hex(FILE_CHARACTERISTIC_DLL));
    }
    if (image.entry_point_rva == 0) {
        problems.push_back("no library entry point");
    }
    return problems;
}

Problems CheckExports(const PeImage& image) {
    Problems problems;
    const PeExports exports = ReadExports(image);
    // The set drops duplicate names. Each wanted name is erased as it is found, so whatever is
    // left over is reported as unexpected.
    std::set<std::string> names;
    for (const PeExport& entry : exports.named) {
        names.insert(entry.name);
    }
    for (const char* wanted : {"ImportTable", "Linkage"}) {
        if (names.erase(wanted) == 0) {
            problems.push_back(std::string("\"") + wanted + "\" is not exported by that name");
        }
    }
    for (const std::string& extra : names) {
        problems.push_back("unexpected export \"" + extra + "\"");
    }
    // address_count counts every export address; those beyond the named ones are exported by
    // ordinal alone. With 3 addresses and 2 names, this reports 1. The comparison keeps the
    // subtraction from underflowing.
    if (exports.address_count > exports.named.size()) {
        problems.push_back(std::to_string(exports.address_count - exports.named.size()) +
                           " export(s) by ordinal only");
    }
    return problems;
}

// The words of an exported record, read from the file as the loader maps them.
std::vector<std::uint32_t> RecordWords(const PeImage& image, const std::string& name,
                                       std::size_t count) {
    for (const PeExport& entry : ReadExports(image).named) {
        if (entry.name == name) {
            // The RVA is mapped to a file offset that must cover all count words, and each word is
            // then read through the bounds-checked view.
            const std::size_t at = image.OffsetOfRva(entry.rva, count * 4, "record " + name);
            std::vector<std::uint32_t> words;
            for (std::size_t i = 0; i < count; ++i) {
                words.push_back(image.View().U32(at + i * 4, "record " + name));
            }
            return words;
        }
    }
    // This PeFormatError, like any other raised inside a check, becomes that check's problem
    // through CheckGaugeModule's catch.
    throw PeFormatError("record " + name + " is not exported");
}

Problems CheckRecords(const PeImage& image) {
    Problems problems;
    // Adds a problem only when holds is false; the actual value is always shown in hex.
    const auto expect = [&](const std::string& field, std::uint32_t actual, bool holds,
                            const std::string& wanted) {
        if (!holds) {
            problems.push_back(field + " is " + Hex(actual) + ", expected " + wanted);
        }
    };
    // Nine words are read, but only 0 and 5 through 8 are tested; words 1 to 4 are not looked at.
    const std::vector<std::uint32_t> linkage = RecordWords(image, "Linkage", 9);
    expect("Linkage module id", linkage[0], linkage[0] == 0x13, "0x13");
    expect("Linkage module version", linkage[5], linkage[5] == 0x0900, "0x900");
    // The two gauge entries only have to be nonzero, whatever they point to.
    expect("Linkage gauge 0", linkage[6], linkage[6] != 0, "the INS header");
    expect("Linkage gauge 1", linkage[7], linkage[7] != 0, "the INS_UPDATE header");
    expect("Linkage end of gauge table", linkage[8], linkage[8] == 0, "0");
    const std::vector<std::uint32_t> imports = RecordWords(image, "ImportTable", 4);
    expect("ImportTable entry id", imports[0], imports[0] == 0x0F, "0xF");
    expect("ImportTable table pointer", imports[1], imports[1] == 0, "0 until the host fills it");
    // The two end words are ORed, so a nonzero value in either gives one problem that shows the
    // combined value.
    expect("ImportTable end entry", imports[2] | imports[3], (imports[2] | imports[3]) == 0,
           "0, 0");
    return problems;
}

Problems CheckImports(const PeImage& image) {
    Problems problems;
    // Names are compared in lower case, but each problem quotes the library as the file spells it.
    for (const std::string& library : ReadImportedLibraries(image)) {
        const std::string name = Lower(library);
        if (StartsWith(name, "libgcc_s") || StartsWith(name, "libstdc++") ||
            StartsWith(name, "libwinpthread")) {
            problems.push_back("imports the compiler runtime library " + library +
                               "; link it statically");
        } else if (name == "fssound.dll") {
            problems.push_back("imports " + library +
                               " at load time; it must be found at run time, so the module "
                               "loads without it");
        } else if (name != "kernel32.dll" && name != "user32.dll" && name != "msvcrt.dll" &&
                   name != "ucrtbase.dll" && !StartsWith(name, "api-ms-win-")) {
            problems.push_back("imports " + library +
                               ", which is not a Windows system library");
        }
    }
    return problems;
}

Problems CheckImportedFunctions(const PeImage& image) {
    Problems problems;
    for (const PeImportedLibrary& library : ReadImports(image)) {
        for (const std::string& function : library.functions) {
            if (!IsAllowedImport(library.name, function)) {
                problems.push_back("imports " + function + " from " + library.name +
                                   ", which is not in the allowed set");
            }
        }
    }
    return problems;
}

Problems CheckNoThreadStorage(const PeImage& image) {
    Problems problems;
    if (image.Directory(DIRECTORY_TLS) != nullptr) {
        problems.push_back("has a thread-local storage directory, whose callbacks would run "
                           "for every thread of the host");
    }
    return problems;
}

void CheckBitmap(const BitmapSize& expected, std::span<const std::uint8_t> dib,
                 Problems& problems) {
    const std::string name = "bitmap " + std::to_string(expected.id) + ": ";
    // The size test comes first, so the reads below, at offsets up to 35, stay inside the data.
    if (dib.size() < DIB_HEADER_SIZE || Le32(dib, 0) != DIB_HEADER_SIZE) {
        problems.push_back(name + "no 40-byte bitmap header");
        return;
    }
    // Read as signed because a negative height marks a top-down bitmap; the expected sizes are
    // positive, meaning bottom-up.
    const auto width = static_cast<std::int32_t>(Le32(dib, 4));
    const auto height = static_cast<std::int32_t>(Le32(dib, 8));
    const std::uint16_t bits = Le16(dib, 14);
    const std::uint32_t compression = Le32(dib, 16);
    const std::uint32_t colours = Le32(dib, 32);
    // Size and depth mismatches return early, since the byte count computed below would then be
    // meaningless.
    if (width != expected.width || height != expected.height) {
        problems.push_back(name + std::to_string(width) + "x" + std::to_string(height) +
                           (height < 0 ? " (top-down)" : "") + ", expected " +
                           std::to_string(expected.width) + "x" +
                           std::to_string(expected.height) + " stored bottom-up");
        return;
    }
    if (bits != 8) {
        problems.push_back(name + std::to_string(bits) + " bits per pixel, expected 8");
        return;
    }
    if (compression != 0) {
        problems.push_back(name + "compression " + std::to_string(compression) +
                           ", expected 0 (none)");
    }
    // For 8 bits per pixel, a count of 0 means the full 256-entry palette.
    if (colours != 0 && colours != 256) {
        problems.push_back(name + std::to_string(colours) + " palette entries, expected 256");
    }
    // Each row is padded to a multiple of 4 bytes: a width of 30 gives (240 + 31) / 32 * 4 = 32.
    const std::size_t row = (static_cast<std::size_t>(width) * 8 + 31) / 32 * 4;
    // For a 30x20 bitmap: 40 + 1024 + 32 * 20 = 1704 bytes.
    const std::size_t size = DIB_HEADER_SIZE + PALETTE_SIZE + row * static_cast<std::size_t>(height);
    if (dib.size() != size) {
        problems.push_back(name + std::to_string(dib.size()) + " bytes, expected " +
                           std::to_string(size) + " (header, 256-entry palette, pixel rows)");
    }
}

Problems NoResourcesProblem() {
    return {"no resource directory: the resource script was not compiled into the module"};
}

Problems CheckBitmaps(const PeImage& image) {
    // Without a resource directory there is one plain problem instead of a failure from reading
    // resources.
    if (image.Directory(DIRECTORY_RESOURCE) == nullptr) {
        return NoResourcesProblem();
    }
    Problems problems;
    // Keyed by numeric id, so the expected list below finds each bitmap by id. A repeated id keeps
    // its first resource, since emplace does not replace.
    std::map<std::uint32_t, PeResource> bitmaps;
    for (const PeResource& resource : ReadResources(image)) {
        if (!resource.type.is_string && resource.type.id == RESOURCE_TYPE_BITMAP) {
            if (resource.name.is_string) {
                problems.push_back("bitmap named " + resource.name.Describe() +
                                   " where only numeric ids belong");
            } else {
                bitmaps.emplace(resource.name.id, resource);
            }
        }
    }
    for (const BitmapSize& expected : ExpectedBitmaps()) {
        const auto found = bitmaps.find(expected.id);
        if (found == bitmaps.end()) {
            problems.push_back("bitmap " + std::to_string(expected.id) + " is missing");
            continue;
        }
        CheckBitmap(expected, ResourceData(image, found->second), problems);
        // Matched bitmaps are removed, so the loop below reports only the ones no face element
        // uses.
        bitmaps.erase(found);
    }
    for (const auto& [id, resource] : bitmaps) {
        problems.push_back("unexpected bitmap " + std::to_string(id));
    }
    return problems;
}

Problems CheckSound(const PeImage& image) {
    if (image.Directory(DIRECTORY_RESOURCE) == nullptr) {
        return NoResourcesProblem();
    }
    Problems problems;
    const auto resources = ReadResources(image);
    // The type must be the string "SOUND" and the name the numeric id; a sound stored under a
    // string name is not found.
    const auto found = std::find_if(resources.begin(), resources.end(), [](const PeResource& r) {
        return r.type.is_string && r.type.text == "SOUND" && !r.name.is_string &&
               r.name.id == CLICK_SOUND_ID;
    });
    if (found == resources.end()) {
        problems.push_back("no resource " + std::to_string(CLICK_SOUND_ID) +
                           " of type \"SOUND\"");
        return problems;
    }
    const auto wave = ResourceData(image, *found);
    if (wave.size() != CLICK_SOUND_SIZE) {
        problems.push_back("sound " + std::to_string(CLICK_SOUND_ID) + " is " +
                           std::to_string(wave.size()) + " bytes, expected " +
                           std::to_string(CLICK_SOUND_SIZE));
    }
    // Copies at most 12 bytes, so data that is too short gives a short string, which the first
    // test rejects before Le32 reads.
    const std::string riff(wave.begin(), wave.begin() + std::min<std::size_t>(wave.size(), 12));
    // The RIFF size field counts the bytes after the first 8, so a 3178-byte file must carry 3170
    // there.
    if (riff.size() < 12 || riff.compare(0, 4, "RIFF") != 0 || riff.compare(8, 4, "WAVE") != 0 ||
        Le32(wave, 4) != wave.size() - 8) {
        problems.push_back("sound " + std::to_string(CLICK_SOUND_ID) +
                           " is not a RIFF WAVE file of its own size");
    }
    return problems;
}

struct Check {
    const char* id;
    const char* description;
    std::function<Problems(const PeImage&)> run;
};

// Checks run and are printed in this order.
const Check CHECKS[] = {
    {"machine", "PE32 file for the i386 machine", CheckMachine},
    {"library", "dynamic library with an entry point", CheckLibrary},
    {"exports", "exports exactly Linkage and ImportTable, by name", CheckExports},
    {"records", "exported records hold the module id, version and empty import slot",
     CheckRecords},
    {"imports", "imports Windows system libraries only, no compiler runtime", CheckImports},
    {"functions", "imports only functions of the allowed set", CheckImportedFunctions},
    {"tls", "no thread-local storage directory", CheckNoThreadStorage},
    {"bitmaps", "every bitmap of the face table: 8-bit DIBs of their element sizes",
     CheckBitmaps},
    {"sound", "click sound 4202 of type \"SOUND\", a 3178-byte WAVE file", CheckSound},
};

}  // namespace

std::vector<CheckResult> CheckGaugeModule(const PeImage& image, const ModuleVersion& version) {
    // The static table is copied and the version check appended here, because that check needs the
    // version given to this call.
    std::vector<Check> checks(std::begin(CHECKS), std::end(CHECKS));
    checks.push_back({"version",
                      "version resource of a library: the given version, product name, description",
                      [&version](const PeImage& module) {
                          return CheckVersionResource(module, version);
                      }});
    std::vector<CheckResult> results;
    for (const Check& check : checks) {
        CheckResult result{check.id, check.description, {}};
        // Only PeFormatError is caught, so one malformed area fails its own check while the rest
        // still run. Any other exception leaves CheckGaugeModule.
        try {
            result.problems = check.run(image);
        } catch (const PeFormatError& error) {
            result.problems.push_back(error.what());
        }
        results.push_back(std::move(result));
    }
    return results;
}
