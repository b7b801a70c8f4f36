/*
 * Sends each line either to the delegate or to the stream, never to both. The choice depends on
 * whether a delegate was given at construction, and it holds for the object's life.
 */
#include "vindelrules/core/lomp/LompLoggerImpl.h"

#include <iostream>

LompLoggerImpl::LompLoggerImpl(const vindelrules_39_0::ILogger* delegate) : LompLoggerImpl(delegate, std::cerr) {}

LompLoggerImpl::LompLoggerImpl(const vindelrules_39_0::ILogger* delegate, std::ostream& stream)
    : stream_(&stream), delegate_(delegate) {
    // Without a delegate the flags keep their defaults from the class, so debug, info and trace
    // lines are dropped.
    if (delegate_ == nullptr) return;
    debug_ = delegate_->isDebugEnabled();
    info_ = delegate_->isInfoEnabled();
    trace_ = delegate_->isTraceEnabled();
    warn_ = delegate_->isWarnEnabled();
    error_ = delegate_->isErrorEnabled();
    fatal_ = delegate_->isFatalEnabled();
}

// Used without a delegate. `std::endl` flushes after the line; `warn` with the text "x" writes
// "WARN::x".
void LompLoggerImpl::schreibe(bool aktiv, const char* praefix, const std::string& text) const {
    if (aktiv) *stream_ << praefix << text << std::endl;
}

// With a delegate the stored flag is not consulted, so filtering is left to the delegate.
void LompLoggerImpl::debug(const std::string& text) const {
    delegate_ != nullptr ? delegate_->debug(text) : schreibe(debug_, "DEBUG::", text);
}

void LompLoggerImpl::info(const std::string& text) const {
    delegate_ != nullptr ? delegate_->info(text) : schreibe(info_, "INFO::", text);
}

void LompLoggerImpl::trace(const std::string& text) const {
    delegate_ != nullptr ? delegate_->trace(text) : schreibe(trace_, "TRACE::", text);
}

void LompLoggerImpl::warn(const std::string& text) const {
    delegate_ != nullptr ? delegate_->warn(text) : schreibe(warn_, "WARN::", text);
}

void LompLoggerImpl::error(const std::string& text) const {
    delegate_ != nullptr ? delegate_->error(text) : schreibe(error_, "ERROR::", text);
}

void LompLoggerImpl::fatal(const std::string& text) const {
    delegate_ != nullptr ? delegate_->fatal(text) : schreibe(fatal_, "FATAL::", text);
}
