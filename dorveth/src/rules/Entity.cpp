/*
 * Keeps one program-wide loader, built on first use; loadLook forwards requests to it and returns
 * null while none is set.
 */
#include "Entity.h"

namespace {
LookLoader& currentLoader() {
    static LookLoader loader;
    return loader;
}
}  // namespace

void setLookLoader(LookLoader loader) { currentLoader() = std::move(loader); }

std::unique_ptr<Look> loadLook(const LookRequest& request) {
    const LookLoader& loader = currentLoader();
    return loader ? loader(request) : nullptr;
}
