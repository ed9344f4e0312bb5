// A host reaches a loaded module's bitmaps and click by the module's resource handle: the
// same bytes a Windows host gets from the resource functions (a bitmap without its file
// header, the sound file whole), and nothing for ids, types or handles that are not there.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

#include "host/unit_files.h"
#include "platform/dib_image.h"
#include "platform/module_resources.h"
#include "resource_files.h"
#include "tests/support/case_name.h"

namespace {

struct LoadedModule {
    const char* name;
    const char* path;
};

void PrintTo(const LoadedModule& m, std::ostream* out) { *out << m.path; }

class ModuleResources : public testing::TestWithParam<LoadedModule> {
protected:
    // RTLD_NOW resolves every symbol at load time, so a module with missing symbols fails here and
    // not later. The test stops if the load fails or the handle is zero.
    void SetUp() override {
        library_ = dlopen(GetParam().path, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library_, nullptr) << dlerror();
        handle_ = ResourceHandleOf(library_);
        ASSERT_NE(handle_, 0u);
    }
    void TearDown() override {
        // Only an object that was actually opened is closed, because SetUp can stop before
        // assigning `library_`.
        if (library_) dlclose(library_);
    }

    void* library_ = nullptr;
    ResourceHandle handle_ = 0;
};

// A bitmap resource must equal its committed .bmp with the 14-byte file header removed, the form a
// Windows host gets from its resource functions.
TEST_P(ModuleResources, EveryBitmapIsItsFileWithoutTheFileHeader) {
    for (const BitmapCase& bitmap : AllBitmaps()) {
        const auto found = FindModuleResource(handle_, bitmap.id, ResourceType::Bitmap);
        ASSERT_TRUE(found) << bitmap.id;
        const std::vector<std::uint8_t> file = ReadBitmapFile(bitmap);
        EXPECT_TRUE(std::vector<std::uint8_t>(found->begin(), found->end()) ==
                    std::vector<std::uint8_t>(file.begin() + 14, file.end()))
            << bitmap.id;
    }
    // Decoding the face bitmap shows the resource is a usable DIB whose size matches the face
    // table's element.
    const BitmapCase& face_bitmap = BitmapOf("face");
    const auto face = FindModuleResource(handle_, face_bitmap.id, ResourceType::Bitmap);
    ASSERT_TRUE(face);
    const RgbaImage image = DecodeDib(*face);
    EXPECT_EQ(image.width, face_bitmap.width);
    EXPECT_EQ(image.height, face_bitmap.height);
}

TEST_P(ModuleResources, ClickSoundIsTheWholeWaveFile) {
    const auto found = FindModuleResource(handle_, CLICK_SOUND_RESOURCE, ResourceType::Sound);
    ASSERT_TRUE(found);
    EXPECT_TRUE(std::vector<std::uint8_t>(found->begin(), found->end()) ==
                ReadFileBytes(ResourceDir() / "click.wav"));
}

// A lookup succeeds only when both id and type match. The click id asked for as a bitmap, a
// bitmap-type request under another id, and id 0 all find nothing.
TEST_P(ModuleResources, NothingIsFoundUnderAnotherIdOrType) {
    EXPECT_FALSE(FindModuleResource(handle_, 4097, ResourceType::Bitmap));
    EXPECT_FALSE(FindModuleResource(handle_, CLICK_SOUND_RESOURCE, ResourceType::Bitmap));
    EXPECT_FALSE(FindModuleResource(handle_, 4096, ResourceType::Sound));
    EXPECT_FALSE(FindModuleResource(handle_, 0, ResourceType::Bitmap));
}

TEST_P(ModuleResources, HandleIsTheLoadAddressOfTheModule) {
    Dl_info info{};
    // dladdr on any symbol inside the object yields its base in `dli_fbase`. A gauge module
    // exports Linkage, and the probe exports only ResourceProbeMarker, hence the fallback.
    void* symbol = dlsym(library_, "Linkage");
    if (!symbol) symbol = dlsym(library_, "ResourceProbeMarker");
    ASSERT_NE(symbol, nullptr);
    ASSERT_NE(dladdr(symbol, &info), 0);
    EXPECT_EQ(handle_, reinterpret_cast<ResourceHandle>(info.dli_fbase));
}

std::vector<LoadedModule> Modules() {
    // The probe is always tested; the gauge module is added only when the build defines
    // GAUGE_MODULE.
    std::vector<LoadedModule> modules = {{"probe", PROBE_MODULE}};
#ifdef GAUGE_MODULE
    modules.push_back({"QOR_INS_gau", GAUGE_MODULE});
#endif
    return modules;
}

INSTANTIATE_TEST_SUITE_P(Loaded, ModuleResources, testing::ValuesIn(Modules()), CaseName());

TEST(ModuleResourcesWithoutModule, HandlesOfNoModuleFindNothing) {
    // The test program itself carries no resource note; an address where nothing is loaded
    // names no module.
    Dl_info info{};
    // A function of the test program locates the program's own base, an object loaded but carrying
    // no resource note.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&Modules), &info), 0);
    EXPECT_FALSE(FindModuleResource(reinterpret_cast<ResourceHandle>(info.dli_fbase), 4096,
                                    ResourceType::Bitmap));
    EXPECT_FALSE(FindModuleResource(0x1000, 4096, ResourceType::Bitmap));
}

}  // namespace
