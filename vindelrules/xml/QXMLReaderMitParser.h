#pragma once

#include <memory>
#include <string>
#include <vector>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "vindelrules/xml/IXMLReader.h"
#include "vindelrules/xml/QXMLReader.h"

namespace vindelrules_39_0 {

/// A QXMLReader that keeps one parser for all the payloads it reads, such as the blocks of one transfer
/// document: setting up a Xerces parser costs more than parsing a block. Each read gives what the
/// QXMLReader's own read gives. Unlike that reader it serves one thread at a time, and it must be
/// destroyed while Xerces is still initialised, so it is made for the reads at hand and never kept in
/// anything static.
class QXMLReaderMitParser : public IXMLReader {
public:
    /// Xerces must be initialised.
    explicit QXMLReaderMitParser(QXMLReader reader);

    void read(const std::string& nutzdaten, const QXMLReaderContext& ziel, const ILogger* logger,
              std::vector<Einlesefehler>* fehler) const override;

private:
    QXMLReader reader_;
    std::unique_ptr<xercesc::SAX2XMLReader> parser_;
};

}  // namespace vindelrules_39_0
