#pragma once

#include <cstdint>
#include <ostream>

#include "host/api/IProgress.h"

namespace tavo::standin {

/// The host's progress display: one line per phase, rewritten in place, for submissions of more than one
/// block, and only when `shown` is set (the host sets it when its stream is a terminal).
class TerminalProgress : public plugin2::iface::IProgress {
public:
    TerminalProgress(std::ostream& out, bool shown) : out_(out), shown_(shown) {}

    void report(std::int32_t phase, std::int32_t current, std::int32_t total) override;

private:
    std::ostream& out_;
    bool shown_;
};

}  // namespace tavo::standin
