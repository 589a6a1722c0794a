#pragma once
// The files a reader is not let open, each named once however often it is asked for: a level
// loads its music again at every start, an importer asks for a file more than once.
#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>

class FileRefusals {
public:
    // True when the file may be opened: a regular file within maxBytes. Otherwise says why on
    // out, the first time.
    bool mayOpen(const std::string& path, std::uintmax_t maxBytes, std::ostream& out);
    // Says the line on out unless it was said before.
    void tellOnce(const std::string& line, std::ostream& out);

private:
    std::set<std::string> told_;
};
