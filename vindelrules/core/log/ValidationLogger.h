#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <cstdint>
#include <string>

namespace vindelrules_39_0 {

class IDaten;
class IIdentifier;
class ILogger;

/// The rule log of one validation run: forwards to the caller's logger and adds the rule-trace lines and
/// timings. Every addition is written only when trace is enabled; the logger is asked that once, at
/// construction, since each question may read a host setting. Without trace no text is built and no clock
/// is read. A null logger drops every line and reports every level disabled.
class ValidationLogger {
public:
    /// Borrows the logger for the run.
    explicit ValidationLogger(const ILogger* logger);

    /// info "Regel <name> wird nicht ausgewertet. <grund>", under trace.
    void logRegelNichtAusgewertet(const std::string& regelName, const std::string& grund) const;
    /// info "Regel '<name>' feuert fuer '<feld as the data set writes it>'", under trace; answers whether
    /// trace is enabled.
    bool logRegelFeuert(const std::string& regelName, const IIdentifier& feld, const IDaten& daten) const;
    /// trace "Regel '<name>' wird geprueft.", under trace.
    void logRegelGeprueft(const std::string& regelName) const;

    void info(const std::string& text) const;
    void trace(const std::string& text) const;
    void debug(const std::string& text) const;
    void error(const std::string& text) const;
    void fatal(const std::string& text) const;
    void warn(const std::string& text) const;

    bool isDebugEnabled() const;
    /// The answer given at construction.
    bool isTraceEnabled() const noexcept { return traceEnabled_; }
    bool isInfoEnabled() const;
    bool isWarnEnabled() const;
    bool isErrorEnabled() const;
    bool isFatalEnabled() const;

    /// The local time with microseconds under trace, else not-a-date-time. Take it before the work and pass it
    /// to `logDauer` after it.
    boost::posix_time::ptime now() const;
    /// trace "<text>: <microseconds since start> microsec", under trace and for a start that is a date-time.
    void logDauer(const std::string& text, const boost::posix_time::ptime& start) const;
    /// As `logDauer`, with "(<index>)" after the text unless the index is 1.
    void logDauerMitIndex(const std::string& text, std::int32_t index, const boost::posix_time::ptime& start) const;

    /// The wrapped logger; may be null.
    const ILogger* getLogger() const noexcept { return logger_; }

private:
    const ILogger* logger_;
    bool traceEnabled_;
};

}  // namespace vindelrules_39_0
