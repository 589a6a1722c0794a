#include "swapfile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

uint64_t monoNs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return uint64_t(t.tv_sec) * 1000000000u + uint64_t(t.tv_nsec);
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

SwapFile::SwapFile() {
    char path[] = "/tmp/hexabound-swaps-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) return;
    path_ = path;
    void* map = MAP_FAILED;
    if (ftruncate(fd, sizeof(SwapShared)) == 0)
        map = mmap(nullptr, sizeof(SwapShared), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    if (map != MAP_FAILED) shared_ = static_cast<volatile SwapShared*>(map);
}

SwapFile::~SwapFile() {
    if (shared_) munmap(const_cast<SwapShared*>(shared_), sizeof(SwapShared));
    if (!path_.empty()) unlink(path_.c_str());
}

void SwapFile::preloadInto(e2e::LaunchOptions& options) const {
    options.env["LD_PRELOAD"] = SWAPCOUNT_LIBRARY;
    options.env[SWAPCOUNT_FILE_ENV] = path_;
    // A sanitized build keeps its runtime first even with the counter preloaded.
    const char* asan = std::getenv("ASAN_OPTIONS");
    options.env["ASAN_OPTIONS"] =
        std::string(asan && *asan ? std::string(asan) + ":" : "") + "verify_asan_link_order=0";
}

SwapRecord SwapFile::read() const {
    const volatile SwapRecord* r = &shared_->record;
    for (;;) {
        uint64_t before = __atomic_load_n(&r->sequence, __ATOMIC_SEQ_CST);
        SwapRecord copy;
        copy.sequence = before;
        copy.swaps = r->swaps;
        copy.cpuNs = r->cpuNs;
        copy.monoNs = r->monoNs;
        copy.firstSwapNs = r->firstSwapNs;
        copy.pid = r->pid;
        for (int i = 0; i < 2; ++i) {
            copy.spanCpuNs[i] = r->spanCpuNs[i];
            copy.spanMonoNs[i] = r->spanMonoNs[i];
        }
        if (before % 2 == 0 && __atomic_load_n(&r->sequence, __ATOMIC_SEQ_CST) == before) return copy;
        e2e::sleepFor(e2e::Ms(1));
    }
}

bool SwapFile::waitForSwaps(e2e::App& app, uint64_t n, e2e::Ms timeout) const {
    for (e2e::Ms waited(0); waited < timeout; waited += e2e::Ms(20)) {
        if (read().swaps >= n) return true;
        if (!app.running()) return false;
        e2e::sleepFor(e2e::Ms(20));
    }
    return false;
}

bool SwapFile::swapTimes(uint64_t after, uint64_t upTo, std::vector<uint64_t>& out) const {
    for (uint64_t n = after + 1; n <= upTo; ++n) out.push_back(uint64_t(shared_->swapNs[(n - 1) % SWAPCOUNT_RING]));
    // Swap after + 1 + SWAPCOUNT_RING, the first to overwrite one of them, is written while the
    // count is after + SWAPCOUNT_RING.
    return read().swaps < after + SWAPCOUNT_RING;
}
