// Reads a PE file's headers and section table, and maps relative virtual addresses to file offsets.
#include "tools/pecheck/pe_image.h"

#include <fstream>
#include <iterator>

namespace {

constexpr std::uint16_t DOS_MAGIC = 0x5A4D;             // "MZ"
constexpr std::uint32_t PE_SIGNATURE = 0x00004550;      // "PE\0\0"
constexpr std::uint16_t OPTIONAL_MAGIC_PE32 = 0x10B;
constexpr std::uint16_t OPTIONAL_MAGIC_PE32_PLUS = 0x20B;
// The optional header starts right after the 20-byte file header.
constexpr std::size_t FILE_HEADER_SIZE = 20;
constexpr std::size_t SECTION_HEADER_SIZE = 40;

// Reads count 40-byte section headers starting at table. Each section's file data is checked
// against the file size before it is appended, so a section whose data runs past the end of the
// file stops the parse.
void ReadSections(const ByteView& view, std::size_t table, std::uint16_t count, PeImage& image) {
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::size_t at = table + i * SECTION_HEADER_SIZE;
        const auto name_bytes = view.Bytes(at, 8, "section header");
        std::string name(name_bytes.begin(), name_bytes.end());
        // Names are 8 bytes padded with NULs; a name that fills all 8 bytes has no NUL and is kept
        // whole.
        name.resize(name.find('\0') == std::string::npos ? name.size() : name.find('\0'));
        // The initializer follows PeSection's member order, while the header stores virtual size
        // at 8, virtual address at 12, raw size at 16, raw offset at 20 and characteristics at 36.
        PeSection section{name,
                          view.U32(at + 12, "section header"),
                          view.U32(at + 8, "section header"),
                          view.U32(at + 20, "section header"),
                          view.U32(at + 16, "section header"),
                          view.U32(at + 36, "section header")};
        view.Require(section.raw_offset, section.raw_size, "data of section " + section.name);
        image.sections.push_back(section);
    }
}

}  // namespace

// Takes ownership of the bytes and checks them in file order: DOS header, then the PE signature at
// the offset stored at 0x3C, then the file header, the optional header and its data directories,
// then the section table. It throws PeFormatError at the first check that fails.
PeImage ParsePeImage(std::vector<std::uint8_t> bytes) {
    PeImage image{};
    image.bytes = std::move(bytes);
    const ByteView view = image.View();

    // The DOS header is 64 bytes, and its last field, at 0x3C, holds the file offset of the PE
    // signature.
    if (view.size() < 64) {
        throw PeFormatError("the file is " + std::to_string(view.size()) +
                            " bytes, too short for a DOS header");
    }
    if (view.U16(0, "DOS header") != DOS_MAGIC) {
        throw PeFormatError("no DOS header: the file does not start with \"MZ\"");
    }
    const std::uint32_t pe_offset = view.U32(0x3C, "DOS header");
    if (view.U32(pe_offset, "PE signature") != PE_SIGNATURE) {
        throw PeFormatError("no \"PE\" signature at file offset " + Hex(pe_offset));
    }
    // The 4-byte signature comes first, and the file header follows it.
    const std::size_t file_header = pe_offset + 4;
    image.machine = view.U16(file_header, "file header");
    const std::uint16_t section_count = view.U16(file_header + 2, "file header");
    const std::uint16_t optional_size = view.U16(file_header + 16, "file header");
    image.characteristics = view.U16(file_header + 18, "file header");

    const std::size_t optional = file_header + FILE_HEADER_SIZE;
    const std::uint16_t magic = view.U16(optional, "optional header");
    if (magic != OPTIONAL_MAGIC_PE32 && magic != OPTIONAL_MAGIC_PE32_PLUS) {
        throw PeFormatError("optional header magic is " + Hex(magic) + ", neither PE32 (0x10B)"
                            " nor PE32+ (0x20B)");
    }
    image.pe32_plus = magic == OPTIONAL_MAGIC_PE32_PLUS;
    image.entry_point_rva = view.U32(optional + 16, "optional header");

    // The directory count lies at 92 in PE32 and at 108 in PE32+, because the fields before it are
    // wider in PE32+.
    const std::size_t count_at = optional + (image.pe32_plus ? 108 : 92);
    const std::uint32_t directory_count = view.U32(count_at, "optional header");
    // The directory array must end inside the optional header's declared size. For example, a PE32
    // header with optional_size 224 has count_at 92, and 16 directories end at 92+4+128 = 224,
    // which fits exactly; 17 directories would not.
    if (count_at + 4 + std::size_t{directory_count} * 8 > optional + optional_size) {
        throw PeFormatError(std::to_string(directory_count) + " data directories do not fit in"
                            " an optional header of " + std::to_string(optional_size) + " bytes");
    }
    for (std::uint32_t i = 0; i < directory_count; ++i) {
        const std::size_t at = count_at + 4 + i * 8;
        image.directories.push_back(
            {view.U32(at, "data directory"), view.U32(at + 4, "data directory")});
    }

    // The section table starts after the declared optional header size, not where the directories
    // end.
    ReadSections(view, optional + optional_size, section_count, image);
    return image;
}

// Returns null both when the header lists too few directories to reach index and when the entry's
// RVA is 0, so callers treat either case as an absent directory.
const PeDataDirectory* PeImage::Directory(DataDirectoryIndex index) const {
    if (index >= directories.size() || directories[index].rva == 0) {
        return nullptr;
    }
    return &directories[index];
}

// Scans the sections in table order and takes the first whose file data covers rva. Only raw_size
// counts, so an RVA in the part of a section that exists only in memory is reported as lying in no
// section's file data. For example, take a section with VA 0x1000, raw offset 0x400 and raw size
// 0x200: RVA 0x1010 maps to offset 0x410, and more than 0x1F0 bytes there is rejected.
std::size_t PeImage::OffsetOfRva(std::uint32_t rva, std::size_t count,
                                 std::string_view what) const {
    for (const PeSection& section : sections) {
        if (rva >= section.virtual_address && rva - section.virtual_address < section.raw_size) {
            const std::size_t offset = section.raw_offset + (rva - section.virtual_address);
            if (count > section.raw_size - (rva - section.virtual_address)) {
                throw PeFormatError(std::string(what) + " at RVA " + Hex(rva) + " (" +
                                    std::to_string(count) + " bytes) runs past the end of"
                                    " section " + section.name);
            }
            View().Require(offset, count, what);
            return offset;
        }
    }
    throw PeFormatError(std::string(what) + " at RVA " + Hex(rva) +
                        " lies in no section's file data");
}

// Reads the whole file in binary mode. bad() separates a failed read from a normal end of file,
// which sets only eof and fail.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path.string());
    }
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    if (in.bad()) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes;
}
