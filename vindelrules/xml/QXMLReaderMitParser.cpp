/*
 * Forwards each read to QXMLReader::readMit with the one parser built in the constructor; `read`
 * is const yet drives that shared parser, so calls must not overlap.
 */
#include "vindelrules/xml/QXMLReaderMitParser.h"

#include <utility>

namespace vindelrules_39_0 {

QXMLReaderMitParser::QXMLReaderMitParser(QXMLReader reader)
    : reader_(std::move(reader)), parser_(QXMLReader::erzeugeParser()) {}

void QXMLReaderMitParser::read(const std::string& nutzdaten, const QXMLReaderContext& ziel, const ILogger* logger,
                               std::vector<Einlesefehler>* fehler) const {
    reader_.readMit(*parser_, nutzdaten, ziel, logger, fehler);
}

}  // namespace vindelrules_39_0
