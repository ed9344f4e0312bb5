// Installs the host stand-in in the unit linked into the test, benchmark or fuzz program.
#include "tests/support/fake_host.h"

#include "binding/import_table.h"
#include "state/ins_state.h"

FakeHost::FakeHost() : previous_table_(ImportTable.panel_table) {
    ins_state = InsState{};
    ImportTable.panel_table = &table();
}

FakeHost::~FakeHost() {
    ImportTable.panel_table = previous_table_;
}
