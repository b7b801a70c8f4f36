#pragma once

#include <memory>

namespace tavo::util::xml {

struct XmlScanState;

/// Lets a read that ended at its stop path be continued by the next read of the same buffer, with
/// a new request tree, from just after the stop element's start tag. The caller owns the context
/// and keeps the buffer alive and unchanged until the last read with it. A context serves one read
/// at a time.
class XmlReaderContext {
public:
    XmlReaderContext();
    ~XmlReaderContext();
    XmlReaderContext(const XmlReaderContext&) = delete;
    XmlReaderContext& operator=(const XmlReaderContext&) = delete;

    XmlScanState& state() { return *state_; }

private:
    std::unique_ptr<XmlScanState> state_;
};

}  // namespace tavo::util::xml
