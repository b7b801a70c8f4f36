#pragma once

#include <memory>
#include <string>
#include <vector>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "vindelrules/xml/IXMLReader.h"

namespace vindelrules_39_0 {

/// Reads a payload in qXML form: the element nesting is the field path, the leaves carry the values.
/// Any element name is accepted; whether a path is a field of the data type is checked later, formally.
///
/// What enters the paths: "Nutzdaten" tags are transparent. The first other element is the data-type root,
/// whose "version" and optional "art" become the control information; it is the first path part only
/// under the root-group flag, and then under the root name when that is set. "Anhaenge" carries the
/// attachment version and is an ordinary path part. The descendants of "Zusatzdaten" are name/value pairs
/// (leaf name and text), not paths. Every other element is a path part whose only allowed attribute is
/// "alias". A leaf value is its text as it stands, blanks included; the text of an element with children
/// is dropped.
class QXMLReader : public IXMLReader {
public:
    /// With an empty root name and without the wrapper.
    explicit QXMLReader(bool wurzelGruppe);
    /// `umhuellen`: the text is read as if enclosed in a "Nutzdaten" element.
    QXMLReader(bool wurzelGruppe, std::string wurzelName, bool umhuellen);

    /// Also ends with XMLException for an element path longer than MAX_PFAD_LAENGE bytes and for a
    /// payload that declares an entity. After a successful parse the data set is logged at debug level
    /// as a test case.
    void read(const std::string& nutzdaten, const QXMLReaderContext& ziel, const ILogger* logger,
              std::vector<Einlesefehler>* fehler) const override;

    /// As `read`, with a parser of the caller's from `erzeugeParser`, which may read one payload after
    /// another: the handler of a read is unhooked from it when the read ends, whatever the outcome.
    void readMit(xercesc::SAX2XMLReader& parser, const std::string& nutzdaten, const QXMLReaderContext& ziel,
                 const ILogger* logger, std::vector<Einlesefehler>* fehler) const;

    /// A parser set up as `read` needs it. Xerces must be initialised.
    static std::unique_ptr<xercesc::SAX2XMLReader> erzeugeParser();

private:
    bool wurzelGruppe_;
    std::string wurzelName_;
    bool umhuellen_;
    std::string systemId_;
};

}  // namespace vindelrules_39_0
