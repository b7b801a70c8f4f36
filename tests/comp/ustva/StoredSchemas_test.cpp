// The stored schemas: they resolve by name, inflate to their stated size, and the payload schema keeps
// step with the field table: every field in table order, optional, of the type of its format.
#include <gtest/gtest.h>
#include <zlib.h>

#include <map>
#include <memory>
#include <string>
#include <vector>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/XMLString.hpp>

#include "comp/ustva/SchemaResolverService.h"
#include "generated/tavo_ustva_2021/UStVAFelder.h"
#include "generated/tavo_ustva_2021/UStVAFormate.h"
#include "tests/comp/support/FakeHost.h"
#include "vindelrules/model/formats/FormatFactory.h"

namespace tavo::ustva::az2021 {
namespace {

namespace vr = vindelrules_39_0;
namespace xc = XERCES_CPP_NAMESPACE;

std::string inflated(const std::string& name) {
    const SchemaResolverService service(nullptr);
    const unsigned char* stream = nullptr;
    std::int32_t uncompressed = 0;
    std::int32_t compressed = 0;
    if (!service.resolve(name, stream, uncompressed, compressed)) return {};
    std::string text(static_cast<std::size_t>(uncompressed), '\0');
    uLongf length = static_cast<uLongf>(uncompressed);
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(text.data()), &length, stream, static_cast<uLong>(compressed)), Z_OK);
    EXPECT_EQ(length, static_cast<uLongf>(uncompressed)) << name;
    return text;
}

TEST(StoredSchemas, EachNameResolvesToAStreamOfItsStatedSize) {
    for (const char* name : {"vindel11_UStA_202101_extern.xsd", "UStVA-2021-Nutzdaten.xsd", "UStVA-2021.xsd"})
        EXPECT_EQ(inflated(name).rfind("<?xml", 0), 0U) << name;

    const SchemaResolverService service(nullptr);
    const unsigned char* stream = nullptr;
    std::int32_t uncompressed = -1;
    std::int32_t compressed = -1;
    EXPECT_FALSE(service.resolve("ustva-2021.xsd", stream, uncompressed, compressed));
    EXPECT_EQ(uncompressed, 0);
    EXPECT_EQ(service.getSchemaName(), "VindelAnmeldung_V3.10");
}

TEST(StoredSchemas, TheTopSchemaPathNeedsSchemaVersionEleven) {
    fakes::FakeHost host;
    const SchemaResolverService service(nullptr);
    std::string path = "unverändert";
    EXPECT_FALSE(service.getSchemaPath(path));
    host.settings.numbers["schema.version"] = 10;
    EXPECT_FALSE(service.getSchemaPath(path));
    EXPECT_EQ(path, "unverändert");
    host.settings.numbers["schema.version"] = 11;
    EXPECT_TRUE(service.getSchemaPath(path));
    EXPECT_EQ(path, "./vindel11_UStA_202101_extern.xsd");
}

std::string text(const XMLCh* value) {
    char* narrow = xc::XMLString::transcode(value);
    std::string result(narrow);
    xc::XMLString::release(&narrow);
    return result;
}

std::string attribute(const xc::DOMElement& element, const char* name) {
    XMLCh* wide = xc::XMLString::transcode(name);
    const std::string value = text(element.getAttribute(wide));
    xc::XMLString::release(&wide);
    return value;
}

std::vector<const xc::DOMElement*> children(const xc::DOMElement& parent, const std::string& localName) {
    std::vector<const xc::DOMElement*> found;
    for (const xc::DOMElement* child = parent.getFirstElementChild(); child; child = child->getNextElementSibling())
        if (text(child->getLocalName()) == localName) found.push_back(child);
    return found;
}

struct Leaf {
    std::string pfad;
    std::string type;
    std::string minOccurs;
};

// The leaves below an element declaration, with their paths; each group on the way must be optional too.
void collectLeaves(const xc::DOMElement& element, const std::string& pfad, std::vector<Leaf>& leaves) {
    const std::string name = pfad + "/" + attribute(element, "name");
    const auto types = children(element, "complexType");
    if (types.empty()) {
        leaves.push_back({name, attribute(element, "type"), attribute(element, "minOccurs")});
        return;
    }
    if (!pfad.empty()) {
        EXPECT_EQ(attribute(element, "minOccurs"), "0") << name;
    }
    for (const xc::DOMElement* sequence : children(*types[0], "sequence"))
        for (const xc::DOMElement* child : children(*sequence, "element")) collectLeaves(*child, name, leaves);
}

// The facets of a simple type: facet name to its values, in document order.
using Facets = std::map<std::string, std::vector<std::string>>;

Facets facetsOf(const xc::DOMElement& simpleType) {
    Facets facets;
    for (const xc::DOMElement* restriction : children(simpleType, "restriction"))
        for (const xc::DOMElement* facet = restriction->getFirstElementChild(); facet;
             facet = facet->getNextElementSibling())
            facets[text(facet->getLocalName())].push_back(attribute(*facet, "value"));
    return facets;
}

// What a format demands, in the facets the schema expresses it with.
Facets expectedFacets(const vr::FormatVerweis& format) {
    namespace FormatRecordArt = vr::FormatRecordArt;
    Facets facets;
    if (format.art == FormatRecordArt::kZahl) {
        const auto& zahl = *static_cast<const vr::FormatDatenZahl*>(format.daten);
        std::string pattern =
            std::string(zahl.vorzeichen ? "-?" : "") + "[0-9]{1," + std::to_string(zahl.vorkommastellen) + "}";
        if (zahl.nachkommastellen > 0) pattern += "\\.[0-9]{" + std::to_string(zahl.nachkommastellen) + "}";
        facets["maxLength"] = {std::to_string(zahl.maxLaengeGeprueft)};
        facets["pattern"] = {pattern};
    } else if (format.art == FormatRecordArt::kString) {
        const auto& string = *static_cast<const vr::FormatDatenString*>(format.daten);
        if (string.minLaengeGeprueft > 0) facets["minLength"] = {std::to_string(string.minLaengeGeprueft)};
        facets["maxLength"] = {std::to_string(string.maxLaengeGeprueft)};
        if (*string.muster != '\0') facets["pattern"] = {string.muster};
    } else if (format.art == FormatRecordArt::kDatum) {
        const auto& datum = *static_cast<const vr::FormatDatenDatum*>(format.daten);
        facets["pattern"] = {"[0-9]{" + std::to_string(std::string(datum.muster).size()) + "}"};
    } else if (format.art == FormatRecordArt::kJa) {
        facets["enumeration"] = {static_cast<const vr::FormatDatenJa*>(format.daten)->wahr};
    } else if (format.art == FormatRecordArt::kVordefiniert) {
        const auto& typ = *static_cast<const vr::FormatDatenVordefiniert*>(format.daten);
        facets["minLength"] = {std::to_string(typ.minLaenge)};
        facets["maxLength"] = {std::to_string(typ.maxLaenge)};
    } else if (format.art == FormatRecordArt::kEnumeration) {
        for (const char* const* wert = static_cast<const vr::FormatDatenEnumeration*>(format.daten)->werte; *wert;
             ++wert)
            facets["enumeration"].push_back(*wert);
    } else {
        ADD_FAILURE() << "a format kind the schema does not know: " << format.art;
    }
    return facets;
}

TEST(StoredSchemas, ThePayloadSchemaHoldsEveryFieldOfTheTableInOrderWithItsFormat) {
    using namespace tavo_ustva_2021::formate;
    const std::map<const void*, std::string> kTypeOfFormat{
        {&kGeldOhneCent, "GeldOhneCent"},
        {&kGeldMitCent, "GeldMitCent"},
        {&kGeldMitCentOhneVorzeichen, "GeldMitCentOhneVorzeichen"},
        {&kGeldOhneCentOhneVorzeichen, "GeldOhneCentOhneVorzeichen"},
        {&kText10, "Text10"},
        {&kText12, "Text12"},
        {&kText13, "Text13"},
        {&kText15, "Text15"},
        {&kText20, "Text20"},
        {&kText30, "Text30"},
        {&kText33, "Text33"},
        {&kText34, "Text34"},
        {&kText40, "Text40"},
        {&kText45, "Text45"},
        {&kText50, "Text50"},
        {&kText60, "Text60"},
        {&kText70, "Text70"},
        {&kText89, "Text89"},
        {&kText180, "Text180"},
        {&kHausnummer, "Hausnummer"},
        {&kPostleitzahl, "Postleitzahl"},
        {&kKz09, "Kennzahl09"},
        {&kDatum, "Datum"},
        {&kJahr, "Jahr"},
        {&kJa, "Ja"},
        {&kSteuernummer, "Steuernummer"},
        {&kZeitraum, "Zeitraum"},
    };

    const std::string schema = inflated("UStVA-2021.xsd");
    xc::XercesDOMParser parser;
    parser.setDoNamespaces(true);
    const xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(schema.data()), schema.size(),
                                       "UStVA-2021.xsd");
    parser.parse(source);
    ASSERT_EQ(parser.getErrorCount(), 0U);
    const xc::DOMElement& root = *parser.getDocument()->getDocumentElement();

    std::map<std::string, Facets> simpleTypes;
    for (const xc::DOMElement* simpleType : children(root, "simpleType"))
        simpleTypes[attribute(*simpleType, "name")] = facetsOf(*simpleType);

    std::vector<Leaf> leaves;
    const auto top = children(root, "element");
    ASSERT_EQ(top.size(), 1U);
    collectLeaves(*top[0], "", leaves);

    const auto felder = tavo_ustva_2021::felder();
    ASSERT_EQ(leaves.size(), felder.size());
    EXPECT_EQ(leaves.size(), 116U);
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const vr::FeldDaten& feld = felder[i];
        const Leaf& leaf = leaves[i];
        EXPECT_EQ(leaf.pfad, feld.pfad) << "field " << i;
        EXPECT_EQ(leaf.minOccurs, "0") << feld.pfad;
        const auto type = kTypeOfFormat.find(feld.format.daten);
        ASSERT_NE(type, kTypeOfFormat.end()) << "a format without schema type: " << feld.pfad;
        EXPECT_EQ(leaf.type, type->second) << feld.pfad;
        EXPECT_EQ(simpleTypes[leaf.type], expectedFacets(feld.format)) << feld.pfad << " " << leaf.type;
    }
}

}  // namespace
}  // namespace tavo::ustva::az2021
