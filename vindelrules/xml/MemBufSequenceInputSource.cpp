/*
 * Presents several caller-owned buffers as one parser input: add wraps each buffer in its own
 * memory source, and makeStream opens one stream per source and joins them in a
 * BinMemSequenceInputStream.
 */
#include "vindelrules/xml/MemBufSequenceInputSource.h"

#include <xercesc/util/PlatformUtils.hpp>

#include "vindelrules/xml/BinMemSequenceInputStream.h"

namespace vindelrules_39_0 {

MemBufSequenceInputSource::MemBufSequenceInputSource(const char* systemId)
    : xercesc::InputSource(systemId, xercesc::XMLPlatformUtils::fgMemoryManager) {}

MemBufSequenceInputSource::~MemBufSequenceInputSource() = default;

xercesc::BinInputStream* MemBufSequenceInputSource::makeStream() const {
    std::vector<BinMemSequenceInputStream::Teil> streams;
    streams.reserve(teile_.size());
    for (const Teil& teil : teile_) {
        streams.push_back({std::unique_ptr<xercesc::BinInputStream>(teil.quelle->makeStream()), teil.groesse});
    }
    // Allocated with the source's memory manager, as Xerces objects are; their matching delete
    // returns the block to that manager.
    return new (getMemoryManager()) BinMemSequenceInputStream(std::move(streams));
}

void MemBufSequenceInputSource::setEncoding(const XMLCh* const encodingStr) {
    xercesc::InputSource::setEncoding(encodingStr);
    for (Teil& teil : teile_) teil.quelle->setEncoding(encodingStr);
}

void MemBufSequenceInputSource::add(const XMLByte* buffer, XMLSize_t length) {
    // The false argument declines adoption, so the memory source does not free the caller's
    // buffer.
    auto quelle =
        std::make_unique<xercesc::MemBufInputSource>(buffer, length, getSystemId(), false, getMemoryManager());
    // The part's stream reads the caller's buffer in place.
    quelle->setCopyBufToStream(false);
    // Covers a part added after setEncoding, whose loop reached just the parts present then.
    if (getEncoding() != nullptr) quelle->setEncoding(getEncoding());
    teile_.push_back({std::move(quelle), length});
}

}  // namespace vindelrules_39_0
