/*
 * Judges a picture's size against the side limit and against a running total of decoded bytes,
 * remembered by path.
 */
#include "Pictures.h"

namespace hexabound {

std::optional<std::string> PictureBudget::refuse(const std::string& path, unsigned w, unsigned h,
                                                 unsigned bytesPerPixel) {
    const std::string size = std::to_string(w) + " x " + std::to_string(h) + " pixels";
    if (w > kMaxImageSide || h > kMaxImageSide)
        return path + ": " + size + ", more than " + std::to_string(kMaxImageSide) + " on a side; not read";
    // Multiplied in 64 bits; with both sides already bounded the product cannot wrap.
    const std::uint64_t bytes = std::uint64_t{w} * h * bytesPerPixel;
    const auto known = counted_.find(path);
    const std::uint64_t others = used_ - (known == counted_.end() ? 0 : known->second);
    // The total never passes the budget, so this subtraction cannot go below zero. A picture that
    // needs exactly what is left is let in.
    if (bytes > budget_ - others)
        return path + ": " + size + " would take the pictures past " + std::to_string(budget_ >> 20) + " MiB; not read";
    // Reached only when the picture is accepted, so a refusal leaves an earlier count as it was.
    counted_[path] = bytes;
    used_ = others + bytes;
    return std::nullopt;
}

std::optional<std::string> refusePicture(const std::string& path, unsigned w, unsigned h, unsigned bytesPerPixel) {
    static PictureBudget budget;
    return budget.refuse(path, w, h, bytesPerPixel);
}

}  // namespace hexabound
