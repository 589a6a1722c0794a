/*
 * Asks the file check about a path before it may be opened. Told lines are remembered whole, so
 * the same path refused for another reason is told again.
 */
#include "FileRefusals.h"

#include <ostream>

#include "FileCheck.h"

bool FileRefusals::mayOpen(const std::string& path, std::uintmax_t maxBytes, std::ostream& out) {
    const hexabound::FileCheck check = hexabound::checkFile(path, maxBytes);
    if (check.readable()) return true;
    tellOnce(check.why, out);
    return false;
}

void FileRefusals::tellOnce(const std::string& line, std::ostream& out) {
    if (told_.insert(line).second) out << line << std::endl;
}
