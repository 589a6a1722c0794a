/*
 * Writes values one after another into a string with ByteWriter and takes them back with
 * ByteReader. Nothing in the bytes names a type, so the reader must ask for the same types in the
 * same order as they were put. Arrays and strings carry a 64-bit count in front.
 */
#pragma once
// Plain values and arrays of them packed into bytes and read back with every length checked:
// how a child process hands its answer to the game.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace hexabound {

class ByteWriter {
public:
    template <class T>
    void put(const T& value) {
        // The raw memory is copied, so both ends must agree on the type's layout and byte order.
        static_assert(std::is_trivially_copyable_v<T>);
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    template <class T>
    void putVector(const std::vector<T>& values) {
        static_assert(std::is_trivially_copyable_v<T>);
        put<std::uint64_t>(values.size());
        if (!values.empty()) bytes_.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
    }
    void putString(const std::string& s) {
        put<std::uint64_t>(s.size());
        bytes_ += s;
    }
    std::string& bytes() { return bytes_; }

private:
    std::string bytes_;
};

class ByteReader {
public:
    // Keeps a reference, not a copy: the string must outlive the reader and stay unchanged.
    explicit ByteReader(const std::string& bytes) : bytes_(bytes) {}

    // Each get is false, and reads nothing, where the bytes run out or a count passes its bound.
    template <class T>
    bool get(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (left() < sizeof value) return false;
        std::memcpy(&value, bytes_.data() + at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
    template <class T>
    bool getVector(std::vector<T>& values, std::size_t maxCount) {
        static_assert(std::is_trivially_copyable_v<T>);
        const std::size_t start = at_;
        std::uint64_t count = 0;
        // Dividing avoids the overflow that count * sizeof(T) could have. With 10 bytes left and
        // 4-byte items, 10 / 4 = 2, so a count of 3 is refused.
        if (!get(count) || count > maxCount || count > left() / sizeof(T)) {
            // The count may already have been consumed, so step back to before it.
            at_ = start;
            return false;
        }
        values.resize(static_cast<std::size_t>(count));
        if (count) std::memcpy(values.data(), bytes_.data() + at_, static_cast<std::size_t>(count) * sizeof(T));
        at_ += static_cast<std::size_t>(count) * sizeof(T);
        return true;
    }
    bool getString(std::string& s, std::size_t maxLength) {
        const std::size_t start = at_;
        std::uint64_t length = 0;
        if (!get(length) || length > maxLength || length > left()) {
            at_ = start;
            return false;
        }
        s.assign(bytes_.data() + at_, static_cast<std::size_t>(length));
        at_ += static_cast<std::size_t>(length);
        return true;
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    // Cannot wrap below zero, since at_ advances only after a check against this.
    std::size_t left() const { return bytes_.size() - at_; }
    const std::string& bytes_;
    std::size_t at_ = 0;
};

}  // namespace hexabound
