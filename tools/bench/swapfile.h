#pragma once
// The benchmark's side of the swap counter (swapcount.c): the shared file it writes into,
// made and mapped here, and read while the measured program runs.
#include <cstdint>
#include <string>
#include <vector>

#include "e2e.h"
#include "swapcount.h"

uint64_t monoNs();
double median(std::vector<double> v);

class SwapFile {
public:
    SwapFile();  // a new zeroed file under /tmp; ok() says whether it could be made
    ~SwapFile();
    SwapFile(const SwapFile&) = delete;
    SwapFile& operator=(const SwapFile&) = delete;
    bool ok() const { return shared_ != nullptr; }
    const std::string& path() const { return path_; }
    // Preloads the counter (LD_PRELOAD, more may be added after it) into a program, writing here.
    void preloadInto(e2e::LaunchOptions& options) const;

    // The record, read consistently (the writer makes the sequence odd while it writes).
    SwapRecord read() const;
    // Waits until the program has swapped at least n frames; false if it ended or timed out.
    bool waitForSwaps(e2e::App& app, uint64_t n, e2e::Ms timeout) const;
    // Appends the times of swaps after + 1 .. upTo; false when some were overwritten meanwhile.
    bool swapTimes(uint64_t after, uint64_t upTo, std::vector<uint64_t>& out) const;

private:
    std::string path_;
    volatile SwapShared* shared_ = nullptr;
};
