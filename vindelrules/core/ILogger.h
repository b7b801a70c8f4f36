#pragma once

#include <string>

namespace vindelrules_39_0 {

/// The runtime's log sink; the host side bridges it to its own log.
/// An implementation accepts any text and never throws. The output operations need not filter by level:
/// callers ask the matching is-enabled query before they build an expensive text. A query may be costly
/// (it can read a host setting), so a caller that logs often asks once per run and keeps the answer.
/// The runtime receives the logger as `const ILogger*` and never owns it.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void debug(const std::string& text) const = 0;
    virtual void info(const std::string& text) const = 0;
    virtual void trace(const std::string& text) const = 0;
    virtual void warn(const std::string& text) const = 0;
    virtual void error(const std::string& text) const = 0;
    virtual void fatal(const std::string& text) const = 0;

    virtual bool isDebugEnabled() const = 0;
    virtual bool isInfoEnabled() const = 0;
    virtual bool isTraceEnabled() const = 0;
    virtual bool isWarnEnabled() const = 0;
    virtual bool isErrorEnabled() const = 0;
    virtual bool isFatalEnabled() const = 0;
};

}  // namespace vindelrules_39_0
