// Loads the built QOR_INS.gau with the system loader, as a host does, finds Linkage and
// ImportTable by name and reads the module's records from them.
#include <dlfcn.h>

#include <cstdint>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "host/gauge_records.h"
#include "tests/support/case_name.h"
#include "tests/support/host_stand_in.h"

namespace {

// The module is loaded once for the whole suite, and its two records are looked up by symbol name.
// Every test, including the parameterised header suite, shares these statics.
class LoadedModuleTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // RTLD_NOW makes unresolved symbols fail here at load rather than at a first call.
        // RTLD_LOCAL keeps the module's symbols out of the global namespace, so only dlsym on this
        // handle finds them.
        module_ = dlopen(QOR_INS_PATH, RTLD_NOW | RTLD_LOCAL);
        // A fatal failure inside SetUpTestSuite only leaves this function and the tests still run.
        // That is why SetUp checks the looked-up pointers before each test.
        ASSERT_NE(module_, nullptr) << dlerror();
        linkage_ = static_cast<LinkageRecord*>(dlsym(module_, "Linkage"));
        imports_ = static_cast<ImportTableRecord*>(dlsym(module_, "ImportTable"));
    }

    static void TearDownTestSuite() {
        // dlclose is skipped when the load failed, since the handle is then null.
        if (module_ != nullptr) {
            dlclose(module_);
        }
    }

    void SetUp() override {
        ASSERT_NE(linkage_, nullptr) << "Linkage not found by name";
        ASSERT_NE(imports_, nullptr) << "ImportTable not found by name";
    }

    // `static inline` lets these be defined in the class and shared by every test of the suite and
    // of its derived fixture.
    static inline void* module_ = nullptr;
    static inline LinkageRecord* linkage_ = nullptr;
    static inline ImportTableRecord* imports_ = nullptr;
};

TEST_F(LoadedModuleTest, LinkageNamesTheTwoGauges) {
    EXPECT_EQ(linkage_->module_id, 0x13u);
    EXPECT_NE(linkage_->start, nullptr);
    EXPECT_NE(linkage_->stop, nullptr);
    EXPECT_EQ(linkage_->host_field_12, 0u);
    EXPECT_EQ(linkage_->host_field_16, 0u);
    EXPECT_EQ(linkage_->module_version, 0x0900u);
    // Both entries are asserted non-null before their names are read. Entry 2 must be null, so the
    // list holds exactly two gauges.
    ASSERT_NE(linkage_->gauges[0], nullptr);
    ASSERT_NE(linkage_->gauges[1], nullptr);
    EXPECT_STREQ(linkage_->gauges[0]->gauge_name, "INS");
    EXPECT_STREQ(linkage_->gauges[1]->gauge_name, "INS_UPDATE");
    EXPECT_EQ(linkage_->gauges[2], nullptr);
}

TEST_F(LoadedModuleTest, ImportTableWaitsForTheHostsTable) {
    EXPECT_EQ(imports_->entry_id, 0x0Fu);
    // The table stays null until a host fills it in. The test at 532 sets it and puts it back to
    // null, which keeps this check true whatever order the tests run in.
    EXPECT_EQ(imports_->panel_table, nullptr);
    EXPECT_EQ(imports_->end_id, 0u);
    EXPECT_EQ(imports_->end_pointer, nullptr);
}

struct HeaderCase {
    int gauge;
    const char* name;
    const char* root_element;
};

void PrintTo(const HeaderCase& c, std::ostream* out) {
    *out << c.name;
}

const HeaderCase kHeaders[] = {
    {0, "INS", "face"},
    {1, "INS_UPDATE", "update_marker"},
};

// Deriving from LoadedModuleTest shares the loaded module and its SetUp, and WithParamInterface
// adds the HeaderCase parameter.
class LoadedGaugeHeaderTest : public LoadedModuleTest,
                              public testing::WithParamInterface<HeaderCase> {};

TEST_P(LoadedGaugeHeaderTest, HoldsTheTableValues) {
    const HeaderCase& expected = GetParam();
    const GaugeHeader& header = *linkage_->gauges[expected.gauge];
    // Both headers are compared with gauge 0's seven routines, so the two gauges share the
    // routines, though not their callbacks (see 528).
    const GaugeHeader& ins = *linkage_->gauges[0];
    EXPECT_EQ(header.header_version, 800u);
    EXPECT_STREQ(header.gauge_name, expected.name);
    ASSERT_NE(header.element_list, nullptr);
    // element_list points to the root pointer, so both levels are checked before the root's name
    // is read.
    ASSERT_NE(*header.element_list, nullptr);
    EXPECT_STREQ((*header.element_list)->name, expected.root_element);
    EXPECT_NE(header.query, nullptr);
    EXPECT_EQ(header.query, ins.query);
    EXPECT_EQ(header.install, ins.install);
    EXPECT_EQ(header.initialize, ins.initialize);
    EXPECT_EQ(header.update, ins.update);
    EXPECT_EQ(header.generate, ins.generate);
    EXPECT_EQ(header.plot, ins.plot);
    EXPECT_EQ(header.kill, ins.kill);
    EXPECT_NE(header.kill, nullptr);
    EXPECT_EQ(header.size_mm, 100u);
    ASSERT_NE(header.mouse_areas, nullptr);
    EXPECT_EQ(header.mouse_areas[0].kind, MOUSE_AREA_PARENT);
    EXPECT_NE(header.callback, nullptr);
    EXPECT_EQ(header.host_field_204, 20u);
    EXPECT_EQ(header.host_field_208, 2u);
    EXPECT_EQ(header.reserved_40, 0u);
    for (std::uint32_t word : header.reserved_48) EXPECT_EQ(word, 0u);
    for (std::uint32_t word : header.reserved_88) EXPECT_EQ(word, 0u);
    for (std::uint32_t word : header.reserved_212) EXPECT_EQ(word, 0u);
}

INSTANTIATE_TEST_SUITE_P(Module, LoadedGaugeHeaderTest, testing::ValuesIn(kHeaders), CaseName());

TEST_F(LoadedModuleTest, GaugesHaveTheirOwnCallbacks) {
    EXPECT_NE(linkage_->gauges[0]->callback, linkage_->gauges[1]->callback);
}

TEST_F(LoadedModuleTest, RoutinesReachTheHostThroughTheExportedImportTable) {
    HostStandIn host;
    imports_->panel_table = &host.table();
    linkage_->gauges[1]->query();
    imports_->panel_table = nullptr;
    ASSERT_EQ(host.element_calls().size(), 1u);
    EXPECT_STREQ(host.element_calls()[0].first, "query");
    ElementHeader* queried_root = host.element_calls()[0].second;
    ASSERT_NE(queried_root, nullptr);
    // Even INS_UPDATE's query hands over gauge 0's root, the face.
    EXPECT_EQ(queried_root, *linkage_->gauges[0]->element_list);
    EXPECT_STREQ(queried_root->name, "face");
}

}  // namespace
