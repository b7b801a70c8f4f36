#include "comp/tavoqor2/log/HostLog.h"

#include "comp/tavoqor2/hostaccess/HostObjects.h"

namespace tavo::qor2 {

void hostLog(std::int32_t level, const std::string& text) {
    if (plugin2::iface::IHostLogger* logger = getLogger()) logger->log(level, text);
}

ScopeTrace::ScopeTrace(std::int32_t level, std::string_view name) : logger_(getLogger()), level_(level), name_(name) {
    if (logger_ != nullptr) logger_->log(level_, "{{ Einstieg >>" + std::string(name_) + "<<");
}

ScopeTrace::~ScopeTrace() {
    if (logger_ == nullptr) return;
    try {
        logger_->log(level_, "}} Ausstieg >>" + std::string(name_) + "<<");
    } catch (...) {
        // A tracer may end while an exception unwinds the operation; losing the exit line is the lesser harm.
    }
}

}  // namespace tavo::qor2
