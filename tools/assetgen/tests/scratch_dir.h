#pragma once
// One scratch directory under /tmp per test program, made on first use and removed with
// everything in it when the program ends, so test runs leave nothing behind.
#include <stdlib.h>

#include <filesystem>
#include <string>

inline const std::string& tempDir() {
    struct Scratch {
        std::string path;
        Scratch() {
            char tmpl[] = "/tmp/assetgen-test-XXXXXX";
            if (mkdtemp(tmpl)) path = tmpl;
        }
        ~Scratch() {
            std::error_code ec;
            if (!path.empty()) std::filesystem::remove_all(path, ec);
        }
    };
    static const Scratch scratch;
    return scratch.path;
}
