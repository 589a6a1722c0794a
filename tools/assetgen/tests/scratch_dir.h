#pragma once
// One scratch directory per test program, made on first use and removed with everything in it
// when the program ends, so test runs leave nothing behind.
#include <string>

#include "TempDir.h"

inline const std::string& tempDir() {
    static const support::TempDir scratch("assetgen-test");
    return scratch.path();
}
