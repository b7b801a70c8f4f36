#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/api/IHostLogger.h"

namespace tavo::qor2 {

/// Writes one line to the host log at a level (plugin2::iface::LOG_TRACE to LOG_ERROR). The line is
/// dropped when the host offers no log sink; writing never fails.
void hostLog(std::int32_t level, const std::string& text);

/// Brackets an operation in the host log: "{{ Einstieg >>" name "<<" when made, "}} Ausstieg >>" name
/// "<<" when it goes out of scope, also by an exception, at the same level and to the same sink.
/// The name is not copied: pass a literal.
class ScopeTrace {
public:
    ScopeTrace(std::int32_t level, std::string_view name);
    ~ScopeTrace();

    ScopeTrace(const ScopeTrace&) = delete;
    ScopeTrace& operator=(const ScopeTrace&) = delete;

private:
    plugin2::iface::IHostLogger* logger_;
    std::int32_t level_;
    std::string_view name_;
};

}  // namespace tavo::qor2
