#pragma once

#include <memory>
#include <vector>
#include <xercesc/util/BinInputStream.hpp>

namespace vindelrules_39_0 {

/// The byte stream of a MemBufSequenceInputSource: the streams of its parts read one after the other, so
/// that the parser sees one contiguous document. A single read may span several parts.
class BinMemSequenceInputStream : public xercesc::BinInputStream {
public:
    /// A part stream and the number of bytes it holds.
    struct Teil {
        std::unique_ptr<xercesc::BinInputStream> stream;
        XMLSize_t groesse = 0;
    };

    /// The total size is fixed here; the part streams are owned from now on.
    explicit BinMemSequenceInputStream(std::vector<Teil> teile);
    ~BinMemSequenceInputStream() override;

    BinMemSequenceInputStream(const BinMemSequenceInputStream&) = delete;
    BinMemSequenceInputStream& operator=(const BinMemSequenceInputStream&) = delete;

    /// The number of bytes delivered so far.
    XMLFilePos curPos() const override { return position_; }
    /// Up to `maxToRead` bytes, across part boundaries; 0 once every part is read.
    XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override;
    const XMLCh* getContentType() const override { return nullptr; }

    XMLFilePos getGesamtGroesse() const noexcept { return gesamtGroesse_; }

private:
    std::vector<Teil> teile_;
    XMLFilePos gesamtGroesse_ = 0;
    XMLFilePos position_ = 0;
    std::size_t aktuellerTeil_ = 0;
};

}  // namespace vindelrules_39_0
