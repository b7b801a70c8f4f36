#pragma once

#include <memory>
#include <vector>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/InputSource.hpp>

namespace vindelrules_39_0 {

/// An input source made of several memory buffers laid end to end, which the parser reads as one
/// document without their being copied into one buffer. The source never owns a buffer: the caller keeps
/// every buffer alive and unchanged until parsing has ended. A part added after `makeStream` is not read
/// by the stream made before.
class MemBufSequenceInputSource : public xercesc::InputSource {
public:
    /// `systemId` names the document in parser messages and is also each part's buffer id.
    explicit MemBufSequenceInputSource(const char* systemId);
    ~MemBufSequenceInputSource() override;

    MemBufSequenceInputSource(const MemBufSequenceInputSource&) = delete;
    MemBufSequenceInputSource& operator=(const MemBufSequenceInputSource&) = delete;

    /// A new stream over all parts added so far, in their order; the caller (the parser) owns it.
    xercesc::BinInputStream* makeStream() const override;
    /// Sets the encoding on the source and on every part added so far; later parts take it too.
    void setEncoding(const XMLCh* const encodingStr) override;

    /// Appends a part over `length` bytes at `buffer`.
    virtual void add(const XMLByte* buffer, XMLSize_t length);

private:
    struct Teil {
        std::unique_ptr<xercesc::MemBufInputSource> quelle;
        XMLSize_t groesse = 0;
    };

    std::vector<Teil> teile_;
};

}  // namespace vindelrules_39_0
