#include "FileCheck.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hexabound {

namespace {

FileCheck refused(std::string why) { return {FileState::Refused, 0, std::move(why)}; }

}  // namespace

FileCheck checkFile(const std::string& path, std::uintmax_t maxBytes) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {FileState::Missing, 0, path + " does not exist"};
        return refused(path + " cannot be read: " + std::strerror(errno));
    }
    if (S_ISDIR(st.st_mode)) return refused(path + " is a directory, not a file");
    if (!S_ISREG(st.st_mode)) return refused(path + " is not a regular file");
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    if (size > maxBytes)
        return refused(path + " is " + std::to_string(size) + " bytes, more than " + std::to_string(maxBytes));
    // Opened and closed, nothing read, so that permissions say no before a library is asked.
    // O_NONBLOCK: should a pipe be put in its place since the look, the open still returns.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return refused(path + " cannot be opened: " + std::strerror(errno));
    struct stat opened{};
    const bool regular = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
    ::close(fd);
    if (!regular) return refused(path + " is not a regular file");
    return {FileState::Readable, size, {}};
}

}  // namespace hexabound
