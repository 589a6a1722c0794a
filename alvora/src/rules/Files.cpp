#include "Files.h"

#include <cstdio>

void sayWhyNotRead(const hexabound::FileCheck& check) {
    if (!check.readable()) std::fprintf(stderr, "%s\n", check.why.c_str());
}

hexabound::FileCheck checkFileAndSayWhy(const std::string& path, std::uintmax_t maxBytes) {
    hexabound::FileCheck check = hexabound::checkFile(path, maxBytes);
    sayWhyNotRead(check);
    return check;
}
