// The plan written into the working directory whole or not at all.
#include "panelhost/plan/work_copy.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "host/unit_files.h"
#include "panelhost/plan/plan_error.h"

namespace plan {

namespace fs = std::filesystem;

void CopyToWorkDirectory(const FlightPlan& plan, const fs::path& work_dir) {
    const fs::path target = work_dir / PLAN_FILE_NAME;
    std::error_code error;
    if (fs::equivalent(plan.path, target, error)) return;
    const auto refuse = [&](const std::string& reason) {
        throw PlanError(plan.path.string() + ": cannot copy to " + target.string() + ": " + reason);
    };
    const fs::path part = work_dir / (std::string(PLAN_FILE_NAME) + ".part");
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) refuse(std::strerror(errno));
        out.write(plan.bytes.data(), static_cast<std::streamsize>(plan.bytes.size()));
        out.close();
        if (!out) {
            fs::remove(part, error);
            refuse("write error");
        }
    }
    fs::rename(part, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(part, ignored);
        refuse(error.message());
    }
}

}  // namespace plan
