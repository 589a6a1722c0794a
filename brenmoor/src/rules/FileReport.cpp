#include "FileReport.h"

#include <cstdio>
#include <filesystem>
#include <set>

#include "Assets.h"
#include "FileCheck.h"
#include "StartDirectory.h"

namespace {

bool missingExplained = false;

}  // namespace

void reportFile(const std::string& path, const std::string& what) {
    static std::set<std::string> reported;
    if (reported.insert(path).second) std::fprintf(stderr, "brenmoor: %s\n", what.c_str());
}

bool readableFile(const std::string& path, std::uintmax_t maxBytes) {
    const hexabound::FileCheck check = hexabound::checkFile(path, maxBytes);
    if (check.readable()) return true;
    if (check.state != hexabound::FileState::Missing || !missingExplained) reportFile(path, check.why);
    return false;
}

void reportStartDirectory() {
    hexabound::reportWrongDirectory("brenmoor", assets::kTreeModel);
    std::error_code ec;
    missingExplained = !std::filesystem::exists(assets::kTreeModel, ec);
}
