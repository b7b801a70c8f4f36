#pragma once

#include <cstdint>
#include <string>

namespace tavo::plugin2::iface {

/// Levels of the host log.
inline constexpr std::int32_t LOG_TRACE = 0;
inline constexpr std::int32_t LOG_DETAIL = 1;
inline constexpr std::int32_t LOG_PROGRESS = 2;
inline constexpr std::int32_t LOG_WARNING = 3;
inline constexpr std::int32_t LOG_ERROR = 4;

/// The host's log sink, host object number 8. Owned by the host; never throws.
class IHostLogger {
public:
    virtual ~IHostLogger() = default;

    /// Writes one line at a level; the text carries no line break.
    virtual void log(std::int32_t level, const std::string& text) = 0;
};

}  // namespace tavo::plugin2::iface
