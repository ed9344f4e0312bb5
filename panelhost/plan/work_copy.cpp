// The plan written into the working directory, or wherever a conversion names, whole or not at
// all.
#include "panelhost/plan/work_copy.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "host/unit_files.h"
#include "panelhost/plan/plan_error.h"

namespace plan {

namespace fs = std::filesystem;

namespace {

bool IsThePlanItself(const FlightPlan& plan, const fs::path& target) {
    std::error_code error;
    // The error_code form sets the error and returns false when either path is missing or cannot
    // be compared, so a target not yet made counts as another file.
    return fs::equivalent(plan.path, target, error);
}

// `action` names the write in its refusals: "copy to", "write".
void WriteBytes(const FlightPlan& plan, const fs::path& target, const char* action) {
    const auto refuse = [&](const std::string& reason) {
        throw PlanError(plan.path.string() + ": cannot " + action + ' ' + target.string() + ": " +
                        reason);
    };
    // This is refused before anything is written, so the plan's own file is never opened for
    // writing.
    if (IsThePlanItself(plan, target)) {
        refuse("it is the plan itself, which its text would replace; name another file");
    }
    // Writing goes to a ".part" file beside the target (PLAN.PLN.part for PLAN.PLN). A rename then
    // replaces the target, so the target is never left half written.
    fs::path part = target;
    part += ".part";
    std::error_code error;
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) refuse(std::strerror(errno));
        out.write(plan.bytes.data(), static_cast<std::streamsize>(plan.bytes.size()));
        // Closing before the check lets a failed flush show in the stream's state.
        out.close();
        if (!out) {
            fs::remove(part, error);
            refuse("write error");
        }
    }
    // std::filesystem::rename replaces an existing target. If it fails, the part file is removed
    // and the target stays as it was.
    fs::rename(part, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(part, ignored);
        refuse(error.message());
    }
}

}  // namespace

void WritePlanFile(const FlightPlan& plan, const fs::path& target) {
    WriteBytes(plan, target, "write");
}

void CopyToWorkDirectory(const FlightPlan& plan, const fs::path& work_dir) {
    const fs::path target = work_dir / PLAN_FILE_NAME;
    // A text plan that already is PLAN.PLN holds exactly the bytes a copy would write. An XML plan
    // at that path goes on to WriteBytes, which refuses it.
    if (plan.format == PlanFormat::kText && IsThePlanItself(plan, target)) return;
    WriteBytes(plan, target, "copy to");
}

}  // namespace plan
