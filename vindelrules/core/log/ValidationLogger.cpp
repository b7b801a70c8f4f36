/*
 * Puts a borrowed logger behind null tests and a trace switch. The plain forwarding methods and
 * the level questions test the pointer on each call. The rule lines and timings test the flag
 * fixed at construction, which can be true only for a non-null logger, so they use the pointer
 * without a further test. A timing takes two calls, `now` before the work and `logDauer` after it;
 * the caller carries the start between them, so no timing state is kept here.
 */
#include "vindelrules/core/log/ValidationLogger.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "vindelrules/core/ILogger.h"
#include "vindelrules/model/IDaten.h"

namespace vindelrules_39_0 {

// The null test short-circuits, so a null logger is not asked and leaves the flag false.
ValidationLogger::ValidationLogger(const ILogger* logger)
    : logger_(logger), traceEnabled_(logger != nullptr && logger->isTraceEnabled()) {}

void ValidationLogger::logRegelNichtAusgewertet(const std::string& regelName, const std::string& grund) const {
    if (traceEnabled_) logger_->info("Regel <" + regelName + "> wird nicht ausgewertet. " + grund);
}

// Sent at info level although the trace flag decides. `daten.toString` runs only when the line is
// written.
bool ValidationLogger::logRegelFeuert(const std::string& regelName, const IIdentifier& feld,
                                      const IDaten& daten) const {
    if (traceEnabled_) logger_->info("Regel '" + regelName + "' feuert fuer '" + daten.toString(feld) + "'");
    return traceEnabled_;
}

void ValidationLogger::logRegelGeprueft(const std::string& regelName) const {
    if (traceEnabled_) logger_->trace("Regel '" + regelName + "' wird geprueft.");
}

void ValidationLogger::info(const std::string& text) const {
    if (logger_ != nullptr) logger_->info(text);
}

void ValidationLogger::trace(const std::string& text) const {
    if (logger_ != nullptr) logger_->trace(text);
}

void ValidationLogger::debug(const std::string& text) const {
    if (logger_ != nullptr) logger_->debug(text);
}

void ValidationLogger::error(const std::string& text) const {
    if (logger_ != nullptr) logger_->error(text);
}

void ValidationLogger::fatal(const std::string& text) const {
    if (logger_ != nullptr) logger_->fatal(text);
}

void ValidationLogger::warn(const std::string& text) const {
    if (logger_ != nullptr) logger_->warn(text);
}

// Asked anew on each call, unlike the trace flag; a null logger answers false.
bool ValidationLogger::isDebugEnabled() const {
    return logger_ != nullptr && logger_->isDebugEnabled();
}
bool ValidationLogger::isInfoEnabled() const {
    return logger_ != nullptr && logger_->isInfoEnabled();
}
bool ValidationLogger::isWarnEnabled() const {
    return logger_ != nullptr && logger_->isWarnEnabled();
}
bool ValidationLogger::isErrorEnabled() const {
    return logger_ != nullptr && logger_->isErrorEnabled();
}
bool ValidationLogger::isFatalEnabled() const {
    return logger_ != nullptr && logger_->isFatalEnabled();
}

// The special value returned without trace is what `logDauerMitIndex` recognises and skips.
boost::posix_time::ptime ValidationLogger::now() const {
    if (!traceEnabled_) return boost::posix_time::not_a_date_time;
    return boost::posix_time::microsec_clock::local_time();
}

void ValidationLogger::logDauer(const std::string& text, const boost::posix_time::ptime& start) const {
    logDauerMitIndex(text, 1, start);
}

void ValidationLogger::logDauerMitIndex(const std::string& text, std::int32_t index,
                                        const boost::posix_time::ptime& start) const {
    // A start taken while trace was off has no time to measure from.
    if (!traceEnabled_ || start.is_special()) return;
    const boost::posix_time::time_duration dauer = boost::posix_time::microsec_clock::local_time() - start;
    // Text "Pruefung", index 3 and 1500 microseconds give "Pruefung(3): 1500 microsec"; with index
    // 1 the line is "Pruefung: 1500 microsec".
    std::string line = text;
    if (index != 1) line += "(" + std::to_string(index) + ")";
    line += ": " + std::to_string(dauer.total_microseconds()) + " microsec";
    logger_->trace(line);
}

}  // namespace vindelrules_39_0
