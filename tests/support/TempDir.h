#pragma once
// Unit-test support shared by every game's tests: a temporary directory that goes away, with
// everything in it, when the object does.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace support {

class TempDir {
public:
    explicit TempDir(const std::string& prefix = "hexabound-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // The path of name inside the directory.
    std::string at(const std::string& name) const { return path_ + "/" + name; }
    // Writes text as name (its parent directories made) and gives its path.
    std::string write(const std::string& name, const std::string& text) const {
        const std::string p = at(name);
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(p).parent_path(), ec);
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    // A file of exactly size bytes, text at its start and a hole after it: a sparse 4 GiB file
    // takes no disk.
    std::string sized(const std::string& name, std::uintmax_t size, const std::string& text = "") const {
        const std::string p = write(name, text);
        std::filesystem::resize_file(p, size);
        return p;
    }

private:
    std::string path_;
};

}  // namespace support
