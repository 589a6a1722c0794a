#include "Button2.h"

#include <utility>

namespace {

int wrapped(int index, size_t count) {
    if (count == 0) return 0;
    const int n = static_cast<int>(count);
    return ((index % n) + n) % n;
}

std::string labelOf(const std::string& name, const std::vector<std::string>& options, int index) {
    return name + " (" +
           (options.empty() ? std::string() : options[static_cast<size_t>(wrapped(index, options.size()))]) + ")";
}

}  // namespace

Button2::Button2(const std::string& n, int x, int y, std::function<void()> act, Colour colour,
                 std::vector<std::string> opts, int i)
    : Button(labelOf(n, opts, i), x, y, std::move(act), colour), name(n), options(std::move(opts)), index(i) {}

void Button2::handleEvent(const Event& e) {
    if (!selected || !activates(e)) return;
    toggled = !toggled;
    index = wrapped(index + 1, options.size());
    label.setText(labelOf(name, options, index));
    if (action) action();
}

const std::string& Button2::value() const {
    static const std::string none;
    return options.empty() ? none : options[static_cast<size_t>(wrapped(index, options.size()))];
}
