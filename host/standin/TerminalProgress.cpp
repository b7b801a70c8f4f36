#include "host/standin/TerminalProgress.h"

namespace tavo::standin {

namespace iface = plugin2::iface;

void TerminalProgress::report(std::int32_t phase, std::int32_t current, std::int32_t total) {
    if (!shown_ || total < 2) return;
    const char* name = phase == iface::PROGRESS_READING      ? "reading"
                       : phase == iface::PROGRESS_PROCESSING ? "checking"
                                                             : "working";
    out_ << '\r' << name << " block " << current << " of " << total;
    out_ << (current >= total ? "\n" : "") << std::flush;
}

}  // namespace tavo::standin
