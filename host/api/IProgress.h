#pragma once

#include <cstdint>

namespace tavo::plugin2::iface {

/// Progress phases that the plug-in reports.
inline constexpr std::int32_t PROGRESS_READING = 10;
inline constexpr std::int32_t PROGRESS_PROCESSING = 30;

/// The host's progress display, host object number 4. A new object per factory call, owned and deleted by
/// the caller.
class IProgress {
public:
    virtual ~IProgress() = default;

    /// Reports that `current` of `total` items of a phase are done.
    virtual void report(std::int32_t phase, std::int32_t current, std::int32_t total) = 0;
};

}  // namespace tavo::plugin2::iface
