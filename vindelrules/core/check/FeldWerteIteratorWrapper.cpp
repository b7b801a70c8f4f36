/*
 * Forwards each step to the data set's iterator and adds trace lines and a guarded read of the
 * current element. Callers test hasNext, read current and wert, then call next; only current
 * checks the position itself.
 */
#include "vindelrules/core/check/FeldWerteIteratorWrapper.h"

#include <sstream>
#include <stdexcept>

#include "vindelrules/core/ILogger.h"

namespace vindelrules_39_0 {

namespace {

std::string addressText(const void* address) {
    std::ostringstream text;
    text << address;
    return text.str();
}

}  // namespace

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(const ILogger* logger, std::unique_ptr<IDatenIterator> iterator)
    : logger_(logger), iterator_(std::move(iterator)), trace_(logger != nullptr && logger->isTraceEnabled()) {
    // The parameter has been moved from by now, so the address must come from the member.
    if (trace_) logger_->trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + addressText(iterator_.get()));
}

bool FeldWerteIteratorWrapper::hasNext() const {
    return iterator_->hasNext();
}

const IIdentifier* FeldWerteIteratorWrapper::current() const {
    if (!iterator_->hasNext()) {
        const std::string text = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                                 addressText(iterator_.get()) + " abzufragen, aber dieser iterator ist nicht gueltig.";
        if (logger_ != nullptr && logger_->isErrorEnabled()) logger_->error(text);
        throw std::runtime_error(text);
    }
    const IIdentifier* identifier = &iterator_->getIdentifier();
    // trace_ is fixed at construction and false for a null logger, so logger_ needs no null test
    // here.
    if (trace_) {
        logger_->trace("Aktuelles Element des FeldWerteIterators @" + addressText(iterator_.get()) + " liefert <" +
                       addressText(identifier) + ">.");
    }
    return identifier;
}

// No check for the end is made here, so call it only while hasNext is true.
std::string FeldWerteIteratorWrapper::wert() const {
    return iterator_->getWert();
}

void FeldWerteIteratorWrapper::next() {
    if (trace_) logger_->trace("FeldWerteIterator @" + addressText(iterator_.get()) + " wird weitergeschaltet.");
    iterator_->next();
}

}  // namespace vindelrules_39_0
