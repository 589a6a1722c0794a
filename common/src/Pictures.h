#pragma once
// A picture small on disk can decode to gigabytes (a plain 8192 x 8192 PNG is 216 KB), so its
// size is read from its header and judged before it is decoded.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace hexabound {

constexpr unsigned kMaxImageSide = 8192;
// All the decoded pictures of one game together: several times what any game's own need.
constexpr std::uint64_t kPictureBudgetBytes = std::uint64_t{512} << 20;

class PictureBudget {
public:
    explicit PictureBudget(std::uint64_t budgetBytes = kPictureBudgetBytes) : budget_(budgetBytes) {}

    // Why the picture at path, w x h pixels of bytesPerPixel each, is not to be decoded, naming
    // it: a side over kMaxImageSide, or more decoded bytes than the budget has left. Nothing when
    // it may be, and then its bytes are counted; a path counted again replaces its earlier count,
    // so that reading the same picture again costs nothing more.
    std::optional<std::string> refuse(const std::string& path, unsigned w, unsigned h, unsigned bytesPerPixel);

    std::uint64_t used() const { return used_; }

private:
    std::uint64_t budget_;
    std::uint64_t used_ = 0;
    std::map<std::string, std::uint64_t> counted_;
};

// The same, against the one budget of the running game.
std::optional<std::string> refusePicture(const std::string& path, unsigned w, unsigned h, unsigned bytesPerPixel);

}  // namespace hexabound
