// pecheck on the built 32-bit module, and on copies of it broken in one field each: every
// broken copy must fail the check that guards that field, with a message that names the fault.
// The module must carry the project's version, INS_VERSION.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tools/pecheck/gauge_module_checks.h"
#include "tools/pecheck/pe_directories.h"
#include "tools/pecheck/version_resource.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads the built module once, on first use, and keeps it for the whole run; each test that breaks
// it works on its own copy.
const Bytes& ModuleBytes() {
    static const Bytes bytes = ReadFileBytes(WIN32_MODULE_PATH);
    return bytes;
}

// INS_VERSION is a string literal macro; text that does not parse throws a logic error naming it,
// which fails whichever test asked.
ModuleVersion ProjectVersion() {
    const std::optional<ModuleVersion> version = ParseModuleVersion(INS_VERSION);
    if (!version) throw std::logic_error("INS_VERSION \"" INS_VERSION "\" is not a version");
    return *version;
}

// Compares byte for byte; a missing or repeated pattern throws, so a broken copy never patches an
// unintended place.
std::size_t FindUnique(const Bytes& bytes, const std::string& pattern) {
    const auto same = [](std::uint8_t byte, char c) { return byte == static_cast<std::uint8_t>(c); };
    const auto first = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end(), same);
    // The second search starts one byte after the first hit, so overlapping occurrences also count
    // as repeats.
    if (first == bytes.end() ||
        std::search(first + 1, bytes.end(), pattern.begin(), pattern.end(), same) != bytes.end()) {
        throw std::logic_error("\"" + pattern + "\" does not occur exactly once in the module");
    }
    return static_cast<std::size_t>(first - bytes.begin());
}

// Writes text's bytes over the module with no terminator and no bounds check; a shorter
// replacement leaves the bytes past it in place, as libgcc_s.dll's 12 bytes keep the NUL of the 13
// of KERNEL32.dll.
void Put(Bytes& bytes, std::size_t at, const std::string& text) {
    std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// Little-endian, low byte first: 0x1234 is written as 34 then 12.
void PutU16(Bytes& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// The word at 0x3C of the DOS header is the offset of the PE signature; adding its 4 bytes gives
// the COFF file header.
std::size_t FileHeader(const Bytes& bytes) {
    return ByteView(bytes).U32(0x3C, "DOS header") + 4;
}

// File offset of a named export's data, which must have 4 bytes inside a section; throws when the
// name is not exported.
std::size_t RecordOffset(const PeImage& image, const std::string& name) {
    for (const PeExport& entry : ReadExports(image).named) {
        if (entry.name == name) {
            return image.OffsetOfRva(entry.rva, 4, name);
        }
    }
    throw std::logic_error(name + " is not exported");
}

// First resource of any type with this numeric id, in ReadResources order; string-named resources
// are skipped.
PeResource Resource(const PeImage& image, std::uint32_t id) {
    for (const PeResource& resource : ReadResources(image)) {
        if (!resource.name.is_string && resource.name.id == id) {
            return resource;
        }
    }
    throw std::logic_error("no resource " + std::to_string(id));
}

// Where the bitmap's DIB header begins; the whole resource size must map into a section.
std::size_t DibOffset(const PeImage& image, std::uint32_t id) {
    const PeResource bitmap = Resource(image, id);
    return image.OffsetOfRva(bitmap.data_rva, bitmap.size, "bitmap");
}

// Widens ASCII to UTF-16LE by following each byte with a zero byte, the form resource and version
// strings take in the file.
std::string Utf16(const std::string& ascii) {
    std::string units;
    for (char c : ascii) {
        units += c;
        units += '\0';
    }
    return units;
}

// File offset of the root resource directory's entry for a resource type.
std::size_t TypeEntryOffset(const PeImage& image, std::uint32_t type) {
    const ByteView view = image.View();
    // The root directory's 16-byte header must map into the file.
    const std::size_t root = image.OffsetOfRva(image.directories[DIRECTORY_RESOURCE].rva, 16, "root");
    // Named plus id entry counts, the 16-bit words at 12 and 14; the entries follow the header, 8
    // bytes each.
    const std::size_t count = std::size_t{view.U16(root + 12, "root")} + view.U16(root + 14, "root");
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = root + 16 + i * 8;
        // Compares the whole 32-bit name word, which equals the type only for an id entry.
        if (view.U32(entry, "entry") == type) return entry;
    }
    throw std::logic_error("no resource type " + std::to_string(type));
}

// File offset of a word of the version resource's fixed file information.
std::size_t FixedInfoOffset(const Bytes& bytes, std::size_t word) {
    // Word 0 is the signature pattern, which must occur once; word n lies 4n bytes on, so word 2
    // is the file version's high word, word 4 the product version's, and word 9 the file type.
    return FindUnique(bytes, std::string("\xBD\x04\xEF\xFE", 4)) + 4 * word;
}

// File offset of the value of a block of the version resource: the first bytes after its key
// that are not the key's NUL or padding.
std::size_t VersionValueOffset(const Bytes& bytes, const std::string& key) {
    // Finds the key in UTF-16 with its two-byte NUL and steps over the key's characters, then over
    // the NUL and zero padding to the value's first nonzero byte.
    std::size_t at = FindUnique(bytes, Utf16(key) + std::string("\0\0", 2)) + key.size() * 2;
    while (bytes[at] == 0) ++at;
    return at;
}

// Puts each problem on its own indented line for failure messages.
std::string Join(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) {
        text += "\n  " + problem;
    }
    return text;
}

TEST(PeCheck, BuiltModulePassesEveryCheck) {
    const PeImage image = ParsePeImage(ModuleBytes());
    // Every check of the unbroken module must report no problems.
    for (const CheckResult& result : CheckGaugeModule(image, ProjectVersion())) {
        EXPECT_TRUE(result.problems.empty()) << result.id << ":" << Join(result.problems);
    }
}

// Problems of the check with id version; throws when no such check runs.
std::vector<std::string> VersionProblems(const Bytes& bytes, const ModuleVersion& version) {
    for (const CheckResult& result : CheckGaugeModule(ParsePeImage(bytes), version))
        if (result.id == "version") return result.problems;
    throw std::logic_error("no version check");
}

TEST(PeCheck, ModuleOfAnotherVersionFailsNamingBoth) {
    // Unlike the project's version in every part, so all four comparisons fail.
    const ModuleVersion other{"7.8.9", {7, 8, 9, 0}};
    const std::string have = ProjectVersion().text;
    const auto& n = ProjectVersion().numbers;
    // The four numbers written dotted, as the fixed-version messages print them; the string
    // messages print the text as parsed.
    const std::string dotted = std::to_string(n[0]) + "." + std::to_string(n[1]) + "." +
                               std::to_string(n[2]) + "." + std::to_string(n[3]);
    const std::vector<std::string> expected = {
        "fixed file version is " + dotted + ", expected 7.8.9.0",
        "fixed product version is " + dotted + ", expected 7.8.9.0",
        "FileVersion is \"" + have + "\", expected \"7.8.9\"",
        "ProductVersion is \"" + have + "\", expected \"7.8.9\""};
    // The whole list is compared, so the four messages must come in this order and no others.
    EXPECT_EQ(VersionProblems(ModuleBytes(), other), expected);
}

// One case: a patch to a copy of the module, given the parsed unbroken image for its offsets, then
// the check that must fail and a part of its message.
struct BrokenCopy {
    const char* name;
    void (*breaks)(Bytes& bytes, const PeImage& original);
    const char* check;          // the check that must fail
    const char* message;        // a part of its message
};

const BrokenCopy BROKEN_COPIES[] = {
    {"Amd64Machine",
     [](Bytes& bytes, const PeImage&) { PutU16(bytes, FileHeader(bytes), MACHINE_AMD64); },
     "machine", "machine is 0x8664, expected 0x14C (i386)"},
    {"NotALibrary",
     [](Bytes& bytes, const PeImage& original) {
         // Offset 18 of the file header is the characteristics word; every original flag is kept
         // except the DLL flag.
         PutU16(bytes, FileHeader(bytes) + 18,
                original.characteristics & ~FILE_CHARACTERISTIC_DLL);
     },
     "library", "lack the DLL flag"},
    {"LinkageRenamed",
     [](Bytes& bytes, const PeImage&) {
         // One letter changes and the length stays, so the export no longer matches by name while
         // its terminator stays.
         Put(bytes, FindUnique(bytes, std::string("Linkage\0", 8)), "Linkagf");
     },
     "exports", "\"Linkage\" is not exported by that name"},
    {"ExportDirectoryOutsideTheFile",
     [](Bytes& bytes, const PeImage&) {
         // The export directory's RVA: the first data directory word of a PE32 optional header.
         PutU32(bytes, FileHeader(bytes) + 20 + 96, 0x7FFFFFF0);
     },
     "exports", "lies in no section's file data"},
    {"WrongModuleId",
     [](Bytes& bytes, const PeImage& original) {
         // Per the message, the record's first word is its module id; 0x14 replaces it.
         PutU32(bytes, RecordOffset(original, "Linkage"), 0x14);
     },
     "records", "Linkage module id is 0x14, expected 0x13"},
    {"ImportTableAlreadyFilled",
     [](Bytes& bytes, const PeImage& original) {
         // Puts a nonzero value in the ImportTable record's word at offset 4.
         PutU32(bytes, RecordOffset(original, "ImportTable") + 4, 0x1234);
     },
     "records", "ImportTable table pointer is 0x1234"},
    {"ImportsCompilerRuntime",
     [](Bytes& bytes, const PeImage&) {
         // The library name must occur exactly once for the patch to land.
         Put(bytes, FindUnique(bytes, std::string("KERNEL32.dll\0", 13)), "libgcc_s.dll");
     },
     "imports", "imports the compiler runtime library libgcc_s.dll"},
    {"ImportsTheSoundLibrary",
     [](Bytes& bytes, const PeImage&) {
         // Same length as the original name with its terminator, so the import now names
         // FSSOUND.DLL alone.
         Put(bytes, FindUnique(bytes, std::string("KERNEL32.dll\0", 13)),
             std::string("FSSOUND.DLL\0", 12));
     },
     "imports", "imports FSSOUND.DLL at load time"},
    {"ImportsThreadLocalStorage",
     [](Bytes& bytes, const PeImage&) {
         // NUL padding to the original's 12 bytes leaves no stale letters after TlsAlloc.
         Put(bytes, FindUnique(bytes, std::string("MoveFileExA\0", 12)),
             std::string("TlsAlloc\0\0\0\0", 12));
     },
     "functions", "imports TlsAlloc from KERNEL32.dll, which is not in the allowed set"},
    {"ImportsAThreadWait",
     [](Bytes& bytes, const PeImage&) {
         // Padded to wsprintfA's 10 bytes; the check must report it under USER32.dll, the library
         // it stays listed under.
         Put(bytes, FindUnique(bytes, std::string("wsprintfA\0", 10)),
             std::string("Wait\0\0\0\0\0\0", 10));
     },
     "functions", "imports Wait from USER32.dll, which is not in the allowed set"},
    {"AllowedFunctionFromAnotherLibrary",
     [](Bytes& bytes, const PeImage&) {
         // wsprintfA named as a function of msvcrt: allowed from USER32 only.
         Put(bytes, FindUnique(bytes, std::string("USER32.dll\0", 11)),
             std::string("msvcrt.dll\0", 11));
     },
     "functions", "imports wsprintfA from msvcrt.dll, which is not in the allowed set"},
    {"ThreadStorageDirectory",
     [](Bytes& bytes, const PeImage& original) {
         // The TLS directory (data directory 9) pointed at the export directory's bytes.
         const std::size_t tls = FileHeader(bytes) + 20 + 96 + 9 * 8;
         // Directory 9 begins 9 * 8 bytes into the data directories; pointing it at the export
         // directory keeps it inside the file, so the check meets a directory that is present and
         // readable.
         PutU32(bytes, tls, original.directories[DIRECTORY_EXPORT].rva);
         // Size word of the thread-local storage directory entry.
         PutU32(bytes, tls + 4, 24);
     },
     "tls", "has a thread-local storage directory"},
    {"BitmapMissing",
     [](Bytes& bytes, const PeImage& original) {
         // Rewrites the id in the bitmap's name entry to 4100, so no entry with id 4099 is found.
         PutU32(bytes, Resource(original, 4099).name_entry_offset, 4100);
     },
     "bitmaps", "bitmap 4099 is missing"},
    {"BitmapOf24Bits",
     [](Bytes& bytes, const PeImage& original) {
         // Offset 14 of the DIB header is the bits-per-pixel word.
         PutU16(bytes, DibOffset(original, 4111) + 14, 24);
     },
     "bitmaps", "bitmap 4111: 24 bits per pixel, expected 8"},
    {"BitmapTopDown",
     [](Bytes& bytes, const PeImage& original) {
         // Offset 8 is the height; a negative height marks a top-down bitmap, here -10 for an
         // image 10 pixels high.
         PutU32(bytes, DibOffset(original, 4180) + 8, static_cast<std::uint32_t>(-10));
     },
     "bitmaps", "bitmap 4180: 10x-10 (top-down), expected 10x10 stored bottom-up"},
    {"BitmapOfTheWrongSize",
     [](Bytes& bytes, const PeImage& original) {
         // Offset 4 is the width: 351 against the expected 350.
         PutU32(bytes, DibOffset(original, 4096) + 4, 351);
     },
     "bitmaps", "bitmap 4096: 351x320, expected 350x320"},
    {"BitmapDataCutShort",
     [](Bytes& bytes, const PeImage& original) {
         // The data entry's second word is the size; 3196 - 4 gives the 3192 of the message.
         PutU32(bytes, Resource(original, 4174).data_entry_offset + 4,
                Resource(original, 4174).size - 4);
     },
     "bitmaps", "bitmap 4174: 3192 bytes, expected 3196"},
    {"SoundOfTheWrongSize",
     [](Bytes& bytes, const PeImage& original) {
         // One byte below the expected 3178.
         PutU32(bytes, Resource(original, 4202).data_entry_offset + 4, 3177);
     },
     "sound", "sound 4202 is 3177 bytes, expected 3178"},
    {"SoundTypeMisnamed",
     [](Bytes& bytes, const PeImage&) {
         // A resource type name is stored as a 16-bit length, here 5, then its UTF-16 letters; the
         // + 2 skips the length so only the letters change.
         Put(bytes, FindUnique(bytes, std::string("\5\0", 2) + Utf16("SOUND")) + 2,
             Utf16("SOUNE"));
     },
     "sound", "no resource 4202 of type \"SOUND\""},
    {"VersionResourceMissing",
     [](Bytes& bytes, const PeImage& original) {
         // An id entry's name word is its type id; writing 17 leaves no entry for type 16.
         PutU32(bytes, TypeEntryOffset(original, RESOURCE_TYPE_VERSION), 17);
     },
     "version", "no version resource (type 16)"},
    {"FileVersionNumbersDiffer",
     [](Bytes& bytes, const PeImage&) {
         // High word 9, low word 3, so the message starts 9.3.
         PutU32(bytes, FixedInfoOffset(bytes, 2), 0x00090003);
     },
     "version", "fixed file version is 9.3."},
    {"ProductVersionNumbersDiffer",
     [](Bytes& bytes, const PeImage&) {
         // High word 4, low word 2, giving 4.2.
         PutU32(bytes, FixedInfoOffset(bytes, 4), 0x00040002);
     },
     "version", "fixed product version is 4.2."},
    {"AnApplicationsVersion",
     [](Bytes& bytes, const PeImage&) { PutU32(bytes, FixedInfoOffset(bytes, 9), 1); },
     "version", "file type is 1, expected 2 (a dynamic library)"},
    {"ProductVersionTextDiffers",
     [](Bytes& bytes, const PeImage&) {
         const std::size_t at = VersionValueOffset(bytes, "ProductVersion");
         // Flips the first character between 9 and 8, so the text differs whatever it was.
         bytes[at] = bytes[at] == '9' ? '8' : '9';
     },
     "version", "ProductVersion is \""},
    {"FileVersionTextMissing",
     [](Bytes& bytes, const PeImage&) {
         // Renames the key so the string table has no FileVersion entry.
         Put(bytes, FindUnique(bytes, Utf16("FileVersion")), Utf16("FileVersiom"));
     },
     "version", "no FileVersion string"},
    {"ProductNameMissing",
     [](Bytes& bytes, const PeImage&) {
         // Same renaming for the ProductName key.
         Put(bytes, FindUnique(bytes, Utf16("ProductName")), Utf16("ProductNamf"));
     },
     "version", "no ProductName string"},
    {"DescriptionEmpty",
     [](Bytes& bytes, const PeImage&) {
         // A NUL as the value's first character leaves an empty description.
         bytes[VersionValueOffset(bytes, "FileDescription")] = 0;
     },
     "version", "no FileDescription string"},
    {"TranslationNamesAnotherTable",
     [](Bytes& bytes, const PeImage&) {
         // Code page 1252 instead of the table's 1200 (UTF-16).
         PutU16(bytes, VersionValueOffset(bytes, "Translation") + 2, 1252);
     },
     "version", "Translation names string table 040904E4, which is not there"},
};

class BrokenModule : public testing::TestWithParam<BrokenCopy> {};

TEST_P(BrokenModule, FailsItsCheckSayingWhy) {
    // A copy, so the cached module stays unbroken for the other cases.
    Bytes bytes = ModuleBytes();
    // The patch goes into the copy but reads its offsets from a parse of the unbroken bytes.
    GetParam().breaks(bytes, ParsePeImage(ModuleBytes()));
    const std::vector<CheckResult> results = CheckGaugeModule(ParsePeImage(bytes), ProjectVersion());
    // The lambdas call GetParam without capturing anything, which works because gtest declares it
    // static.
    const auto result = std::find_if(results.begin(), results.end(), [](const CheckResult& r) {
        return r.id == GetParam().check;
    });
    // A misspelled check id stops the case here rather than reporting a missing message.
    ASSERT_NE(result, results.end()) << "no check " << GetParam().check;
    // The message need only be a substring of one problem.
    const bool said = std::any_of(result->problems.begin(), result->problems.end(),
                                  [](const std::string& problem) {
                                      return problem.find(GetParam().message) != std::string::npos;
                                  });
    EXPECT_TRUE(said) << "expected \"" << GetParam().message << "\" among:"
                      << Join(result->problems);
}

INSTANTIATE_TEST_SUITE_P(PeCheck, BrokenModule, testing::ValuesIn(BROKEN_COPIES),
                         CaseName());

struct MalformedFile {
    const char* name;
    void (*breaks)(Bytes& bytes);
    const char* message;
};

// Each patch must make ParsePeImage throw a PeFormatError whose text contains the message.
const MalformedFile MALFORMED_FILES[] = {
    {"CutInsideTheSections", [](Bytes& bytes) { bytes.resize(4096); },
     "lie past the end of the file (4096 bytes); is the file truncated?"},
    {"CutInsideTheDosHeader", [](Bytes& bytes) { bytes.resize(40); },
     "the file is 40 bytes, too short for a DOS header"},
    {"NotAnExecutable", [](Bytes& bytes) { Put(bytes, 0, "ZM"); },
     "the file does not start with \"MZ\""},
    {"NoPeSignature", [](Bytes& bytes) { Put(bytes, FileHeader(bytes) - 4, "QE"); },
     "no \"PE\" signature"},
};

class MalformedModule : public testing::TestWithParam<MalformedFile> {};

TEST_P(MalformedModule, IsRefusedSayingWhy) {
    Bytes bytes = ModuleBytes();
    GetParam().breaks(bytes);
    // Any other exception escapes this handler and fails the case as an error.
    try {
        ParsePeImage(bytes);
        FAIL() << "a malformed file was accepted";
    } catch (const PeFormatError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(PeCheck, MalformedModule, testing::ValuesIn(MALFORMED_FILES),
                         CaseName());

struct VersionText {
    const char* name;
    const char* text;
    bool valid;
    // Compared only for valid texts; missing numbers are filled with zeros, as 3 gives 3.0.0.0.
    std::array<std::uint16_t, 4> numbers;   // when valid
};

// Valid texts hold one to four numbers of at most 65535 each; 65536, a fifth number, a letter, a
// sign, an empty part or an empty text is refused.
const VersionText VERSION_TEXTS[] = {
    {"ThreeNumbers", "1.0.0", true, {1, 0, 0, 0}},
    {"OneNumber", "3", true, {3, 0, 0, 0}},
    {"FourNumbers", "2.10.300.65535", true, {2, 10, 300, 65535}},
    {"FiveNumbers", "1.2.3.4.5", false, {}},
    {"NumberTooLarge", "1.65536.0", false, {}},
    {"Letter", "1.x.0", false, {}},
    {"TrailingDot", "1.0.", false, {}},
    {"LeadingDot", ".1", false, {}},
    {"Signed", "1.-2", false, {}},
    {"Empty", "", false, {}},
};

class VersionArgument : public testing::TestWithParam<VersionText> {};

TEST_P(VersionArgument, IsReadOrRefused) {
    const std::optional<ModuleVersion> version = ParseModuleVersion(GetParam().text);
    ASSERT_EQ(version.has_value(), GetParam().valid);
    if (version) {
        // A valid version keeps its text exactly as given, without the zero padding of its
        // numbers.
        EXPECT_EQ(version->text, GetParam().text);
        EXPECT_EQ(version->numbers, GetParam().numbers);
    }
}

INSTANTIATE_TEST_SUITE_P(PeCheck, VersionArgument, testing::ValuesIn(VERSION_TEXTS), CaseName());

}  // namespace
