/*
 * Turns the SAX events of one payload into stored values. startElement extends the path and marks
 * the element as a possible leaf, characters collects its text, and endElement stores the text if
 * no child came between, then shortens the path again. The path, the indices and the level stack
 * change together in betrete and verlasse. Elements inside "Zusatzdaten" bypass the path and
 * become name and value pairs. Structural faults are recorded by melde and reading goes on,
 * whereas fatal errors and forbidden declarations end it by an exception.
 */
#include "vindelrules/xml/QXMLNutzdatenHandler.h"

#include <stdexcept>
#include <string_view>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/XMLString.hpp>

#include "vindelrules/core/ILogger.h"
#include "vindelrules/model/IDaten.h"
#include "vindelrules/xml/ISteuerungsInformation.h"
#include "vindelrules/xml/QXMLIdentifierImpl.h"

namespace vindelrules_39_0 {

namespace {

// UTF-16 literals compare directly with the parser's names, without transcoding; the path constant
// below is narrow because it is compared with the transcoded path.
constexpr std::u16string_view kNutzdaten = u"Nutzdaten";
constexpr std::u16string_view kAnhaenge = u"Anhaenge";
constexpr std::u16string_view kZusatzdaten = u"Zusatzdaten";
constexpr std::u16string_view kVersion = u"version";
constexpr std::u16string_view kArt = u"art";
constexpr std::u16string_view kAlias = u"alias";
constexpr std::u16string_view kSchemaInstanz = u"http://www.w3.org/2001/XMLSchema-instance";
constexpr std::string_view kAnhaengePfad = "/Anhaenge";

/// The value of the first attribute of that local name, whatever its namespace; null when there is none.
const XMLCh* attribut(const xercesc::Attributes& attrs, std::u16string_view lokalerName) {
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        if (lokalerName == attrs.getLocalName(i)) return attrs.getValue(i);
    }
    return nullptr;
}

bool istLeer(const XMLCh* wert) {
    return wert == nullptr || *wert == 0;
}

std::string indexListe(const Indices& indices) {
    std::string liste = "[";
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i > 0) liste += ',';
        liste += std::to_string(indices[i]);
    }
    return liste + "]";
}

// The character after the prefix must be a slash or the end, so "/Anhaenge/X" matches but
// "/AnhaengeX" does not.
bool beginntMitAnhaenge(const std::string& pfad) {
    return pfad.starts_with(kAnhaengePfad) &&
           (pfad.size() == kAnhaengePfad.size() || pfad[kAnhaengePfad.size()] == '/');
}

}  // namespace

// The level stack starts with one entry that belongs to no element: it holds the counters of the
// top-level path parts. Hence it has one entry more than there are open path parts.
QXMLNutzdatenHandler::QXMLNutzdatenHandler(const QXMLReaderContext& ziel, const ILogger& logger,
                                           std::vector<Einlesefehler>& fehler, bool wurzelGruppe,
                                           std::string wurzelName)
    : ziel_(ziel),
      logger_(logger),
      fehler_(fehler),
      wurzelGruppe_(wurzelGruppe),
      wurzelName_(std::move(wurzelName)),
      debug_(logger.isDebugEnabled()),
      warn_(logger.isWarnEnabled()),
      error_(logger.isErrorEnabled()),
      ebenen_(1) {}

void QXMLNutzdatenHandler::startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                                        const xercesc::Attributes& attrs) {
    const std::u16string_view lokal(localname);
    // The wrapper tag is transparent, even inside a leaf, whose text around it belongs to the value.
    if (lokal == kNutzdaten) return;
    // Text and alias collected for the parent are discarded here, since an element with a child is
    // no leaf.
    text_.clear();
    alias_.reset();
    blatt_ = true;
    const std::string name = transcoder_.transcode(localname);
    std::string pfadName = name;

    if (ersteElementOffen_) {
        startDatenartWurzel(name, attrs);
        // Without a root group the root adds no path part, so its children become top-level;
        // endElement allows for this by checking the stack size.
        if (!wurzelGruppe_) return;
        // "Anhaenge" keeps its own name even as root, because speichereBlatt recognises attachment
        // values by that path part.
        if (lokal != kAnhaenge && !wurzelName_.empty()) pfadName = wurzelName_;
    } else if (lokal != kAnhaenge) {
        pruefeAttributeNormal(name, attrs);
    }
    if (lokal == kAnhaenge) pruefeAnhaenge(name, attrs);

    if (lokal == kZusatzdaten) {
        // A depth rather than a flag, so that a nested "Zusatzdaten" does not end the state when
        // it closes.
        if (zusatzdatenTiefe_++ == 0) logger_.info("inZusatzdaten gesetzt auf true");
    } else if (zusatzdatenTiefe_ > 0) {
        // Each start overwrites the name; a pair is stored only for an element without children,
        // so the name is then that element's own.
        zusatzdatenName_ = name;
    } else {
        betrete(pfadName);
    }
}

void QXMLNutzdatenHandler::endElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const) {
    const std::u16string_view lokal(localname);
    if (lokal == kNutzdaten) return;
    if (blatt_) {
        if (zusatzdatenTiefe_ == 0) {
            speichereBlatt(transcoder_.transcode(text_.data(), text_.size()));
        } else if (lokal != kZusatzdaten) {
            // An empty "Zusatzdaten" element is no pair of its own.
            std::string wert = transcoder_.transcode(text_.data(), text_.size());
            logger_.info("Zusatzdaten-Name: " + zusatzdatenName_);
            logger_.info("Zusatzdaten-Wert: " + wert);
            if (ziel_.zusatzdaten == nullptr) throw std::invalid_argument("Kein Ziel fuer die Zusatzdaten");
            ziel_.zusatzdaten->emplace(zusatzdatenName_, std::move(wert));
        }
    }
    // Tells the parent, whose end may come next, that it had a child; text after that child is
    // thus not stored as a value.
    blatt_ = false;
    text_.clear();
    alias_.reset();

    if (lokal == kZusatzdaten) {
        // A data-type root of that name read with the root-group flag clear never entered the state.
        if (zusatzdatenTiefe_ > 0 && --zusatzdatenTiefe_ == 0) logger_.info("inZusatzdaten gesetzt auf false");
    } else if (zusatzdatenTiefe_ == 0 && ebenen_.size() > 1) {
        // Not reached for a root that was never entered: the stack then holds just its base entry.
        verlasse();
    }
}

// Appends instead of assigning, because SAX may deliver one element's text in several calls.
void QXMLNutzdatenHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
    // Kept in UTF-16 until the element ends: a chunk may end inside a surrogate pair.
    text_.append(chars, length);
}

// Counts the attributes it recognises and compares the count with the total. With version, art and
// one attribute of the schema-instance namespace the count is 3 of 3; a further foreign attribute
// makes it 3 of 4 and is reported.
void QXMLNutzdatenHandler::startDatenartWurzel(const std::string& name, const xercesc::Attributes& attrs) {
    XMLSize_t erkannt = 0;
    const XMLCh* version = attribut(attrs, kVersion);
    if (version != nullptr) {
        ziel_.steuerung->setVersion(transcoder_.transcode(version));
        erkannt = 1;
    }
    // The element name serves as the kind unless an "art" attribute replaces it.
    std::string art = name;
    if (const XMLCh* artWert = attribut(attrs, kArt); artWert != nullptr) {
        art = transcoder_.transcode(artWert);
        ++erkannt;
    }
    // An empty version is reported like a missing one, although it counts as a recognised
    // attribute.
    if (istLeer(version)) {
        melde(FEHLER_VERSION_NICHT_GESETZT, "Das Attribut 'version' ist im Element " + name + " nicht gesetzt.");
    }
    ziel_.steuerung->setArt(std::move(art));
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        if (kSchemaInstanz == attrs.getURI(i)) ++erkannt;
    }
    ersteElementOffen_ = false;
    if (erkannt != attrs.getLength()) {
        melde(FEHLER_UNGUELTIGE_ATTRIBUTE, "Das Element " + name + " besitzt zusaetzliche Attribute.");
    }
}

// An ordinary element may carry one attribute, the alias. The alias is kept even if further
// attributes are reported.
void QXMLNutzdatenHandler::pruefeAttributeNormal(const std::string& name, const xercesc::Attributes& attrs) {
    const XMLCh* alias = attribut(attrs, kAlias);
    if (alias != nullptr) alias_ = transcoder_.transcode(alias);
    if (attrs.getLength() > 1 || (attrs.getLength() == 1 && alias == nullptr)) {
        melde(FEHLER_UNGUELTIGE_ATTRIBUTE, "Das Element " + name + " besitzt ungueltige Attribute.");
    }
}

// The version is stored only when it is non-empty and stands alone. Accompanied by another
// attribute it is reported and not set, so speichereBlatt goes on using whatever version was
// stored before.
void QXMLNutzdatenHandler::pruefeAnhaenge(const std::string& name, const xercesc::Attributes& attrs) {
    const XMLCh* version = attribut(attrs, kVersion);
    if (istLeer(version)) {
        melde(FEHLER_ANHAENGE_VERSION_NICHT_GESETZT,
              "Das Attribut 'version' ist im Element " + name + " nicht gesetzt.");
    } else if (attrs.getLength() < 2) {
        ziel_.steuerung->setAnhaengeVersion(transcoder_.transcode(version));
    } else {
        melde(FEHLER_UNGUELTIGE_ATTRIBUTE, "Das Element " + name + " besitzt ungültige Attribute.");
    }
}

// The counter belongs to the parent's level, so it is raised before the new level is pushed. A
// second "B" under "/A" with indices {1} gives "/A/B" and {1,2}, and the new level remembers
// length 2, that of "/A".
void QXMLNutzdatenHandler::betrete(const std::string& pfadName) {
    const std::int32_t index = ++ebenen_.back().kinderZaehler[pfadName];
    const std::size_t davor = pfad_.size();
    pfad_ += '/';
    pfad_ += pfadName;
    if (pfad_.size() > MAX_PFAD_LAENGE) {
        throw QXMLLeseabbruch("Ein Elementpfad ist laenger als " + std::to_string(MAX_PFAD_LAENGE) + " Bytes.");
    }
    ebenen_.push_back({davor, {}});
    indices_.push_back(index);
}

// Cuts the path back to the remembered length; the child counters vanish with the level.
void QXMLNutzdatenHandler::verlasse() {
    pfad_.resize(ebenen_.back().pfadLaengeDavor);
    ebenen_.pop_back();
    indices_.pop_back();
}

// Works on copies, because the shared path and indices must still fit when verlasse shortens them.
void QXMLNutzdatenHandler::speichereBlatt(std::string wert) {
    std::string pfad = pfad_;
    Indices indices = indices_;
    // An attachment part of another version than 1 nests its content one level deeper.
    const std::string& anhaengeVersion = ziel_.steuerung->getAnhaengeVersion();
    // With version "2", "/Anhaenge/X" and {1,3} become "/Anhaenge/Anhaenge/X" and {1,1,3}. The
    // inserted 1 keeps one index per path part. The version is known by now, since pruefeAnhaenge
    // runs when the element opens.
    if (!anhaengeVersion.empty() && anhaengeVersion != "1" && beginntMitAnhaenge(pfad)) {
        pfad.insert(0, kAnhaengePfad);
        indices.insert(indices.begin() + 1, 1);
    }
    const QXMLIdentifierImpl feld(std::move(pfad), std::move(indices));
    // The check spares building the message for every value when debug logging is off.
    if (debug_) {
        logger_.debug("Fuege Element '" + feld.getName() + "' mit Indices " + indexListe(feld.getIndices()) +
                      " und Wert hinzu.");
    }
    ziel_.daten->setWert(feld, std::move(wert));
    // The alias is filed under the same identifier as the value, so the two can be matched later.
    if (alias_ && !alias_->empty() && ziel_.aliasDaten != nullptr) ziel_.aliasDaten->setWert(feld, *alias_);
}

// The error always reaches the caller's list; the log level decides only about the log line.
void QXMLNutzdatenHandler::melde(const ErrorConstant& fehler, const std::string& logText) {
    fehler_.push_back({std::string(fehler.code), std::string(fehler.text)});
    if (error_) logger_.error(logText);
}

void QXMLNutzdatenHandler::warning(const xercesc::SAXParseException& exc) {
    if (warn_) logger_.warn(transcoder_.transcode(exc.getMessage()));
}

// Returns normally, so the parser carries on; fatalError logs in the same way but then throws.
void QXMLNutzdatenHandler::error(const xercesc::SAXParseException& exc) {
    if (error_) logger_.error(transcoder_.transcode(exc.getMessage()));
}

void QXMLNutzdatenHandler::fatalError(const xercesc::SAXParseException& exc) {
    if (error_) logger_.error(transcoder_.transcode(exc.getMessage()));
    throw exc;  // NOLINT(cert-err60-cpp): the parser's own exception type, which its callers catch.
}

// Throwing at the declaration stops the read before any reference to the entity can be expanded.
void QXMLNutzdatenHandler::internalEntityDecl(const XMLCh* const, const XMLCh* const) {
    throw QXMLLeseabbruch("Die Nutzdaten duerfen keine Entitaeten deklarieren.");
}

void QXMLNutzdatenHandler::externalEntityDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const) {
    throw QXMLLeseabbruch("Die Nutzdaten duerfen keine Entitaeten deklarieren.");
}

void QXMLNutzdatenHandler::unparsedEntityDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const,
                                              const XMLCh* const) {
    throw QXMLLeseabbruch("Die Nutzdaten duerfen keine Entitaeten deklarieren.");
}

void QXMLNutzdatenHandler::attributeDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const,
                                         const XMLCh* const mode, const XMLCh* const) {
    // Only these two modes declare no value; every other one, the plain default and "#FIXED", gives one.
    static constexpr XMLCh kImplied[] = {u'#', u'I', u'M', u'P', u'L', u'I', u'E', u'D', 0};
    static constexpr XMLCh kRequired[] = {u'#', u'R', u'E', u'Q', u'U', u'I', u'R', u'E', u'D', 0};
    // A null mode does not pass this test and is refused like a default value.
    if (mode != nullptr &&
        (xercesc::XMLString::equals(mode, kImplied) || xercesc::XMLString::equals(mode, kRequired))) {
        return;
    }
    throw QXMLLeseabbruch("Die Nutzdaten duerfen keine Vorgabewerte fuer Attribute deklarieren.");
}

}  // namespace vindelrules_39_0
