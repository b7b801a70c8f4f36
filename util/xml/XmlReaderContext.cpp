/*
 * Creates and frees the scan state where its type is complete, as unique_ptr requires.
 */
#include "util/xml/XmlReaderContext.h"

#include "util/xml/XmlScanState.h"

namespace tavo::util::xml {

XmlReaderContext::XmlReaderContext() : state_(std::make_unique<XmlScanState>()) {}

XmlReaderContext::~XmlReaderContext() = default;

}  // namespace tavo::util::xml
