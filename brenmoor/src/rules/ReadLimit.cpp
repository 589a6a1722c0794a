#include "ReadLimit.h"

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

bool withinReadLimit(const std::string& path, std::uintmax_t limit) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return true;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size <= limit) return true;
    std::fprintf(stderr, "brenmoor: %s: the file is %ju bytes, more than %ju; not read\n", path.c_str(), size, limit);
    return false;
}
