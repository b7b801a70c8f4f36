// The stored print template: well-formed, wired to the plug-in's print classes and configuration, and
// holding every Kennzahl of the field table with its path, line and print label, so that no amount of a
// return can go unprinted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/TransService.hpp>

#include "generated/tavo_ustva_2021/UStVAFelder.h"
#include "tests/support/SourceFile.h"

namespace tavo::ustva {
namespace {

namespace xc = XERCES_CPP_NAMESPACE;

// An element of the template with its attributes and child elements, copied out of the DOM so that the
// checks below read plainly.
struct Node {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<Node> children;

    std::string operator[](const std::string& attribute) const {
        const auto found = attributes.find(attribute);
        return found == attributes.end() ? std::string() : found->second;
    }
    std::vector<const Node*> all(const std::string& childName) const {
        std::vector<const Node*> found;
        for (const Node& child : children)
            if (child.name == childName) found.push_back(&child);
        return found;
    }
    const Node& one(const std::string& childName) const {
        const auto found = all(childName);
        if (found.size() != 1) throw std::runtime_error("not exactly one " + childName + " in " + name);
        return *found.front();
    }
};

std::string utf8(const XMLCh* text) {
    xc::TranscodeToStr narrow(text, "UTF-8");
    return reinterpret_cast<const char*>(narrow.str());
}

Node copy(const xc::DOMElement& element) {
    Node node{utf8(element.getTagName()), {}, {}};
    const xc::DOMNamedNodeMap* attributes = element.getAttributes();
    for (XMLSize_t i = 0; i < attributes->getLength(); ++i)
        node.attributes[utf8(attributes->item(i)->getNodeName())] = utf8(attributes->item(i)->getNodeValue());
    for (const xc::DOMElement* child = element.getFirstElementChild(); child; child = child->getNextElementSibling())
        node.children.push_back(copy(*child));
    return node;
}

std::string templateText() {
    return test::readSourceFile("comp/ustva/print/2021_UStVA.xml");
}

// The template as the engine reads it: no DTD, no external entities; an error leaves an empty root.
Node readTemplate(std::size_t& errors) {
    const std::string text = templateText();
    xc::XercesDOMParser parser;
    parser.setLoadExternalDTD(false);
    parser.setDisableDefaultEntityResolution(true);
    const xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "template");
    parser.parse(source);
    errors = parser.getErrorCount();
    const xc::DOMDocument* document = parser.getDocument();
    if (errors != 0 || document == nullptr || document->getDoctype() != nullptr || !document->getDocumentElement()) {
        if (errors == 0) errors = 1;
        return {};
    }
    return copy(*document->getDocumentElement());
}

const Node& tavoprint() {
    static const Node root = [] {
        std::size_t errors = 0;
        Node node = readTemplate(errors);
        EXPECT_EQ(errors, 0U) << "the template is no well-formed XML without a document type";
        return node;
    }();
    return root;
}

// The elements below `node` of that name, at any depth, in document order.
void collect(const Node& node, const std::string& name, std::vector<const Node*>& found) {
    for (const Node& child : node.children) {
        if (child.name == name) found.push_back(&child);
        collect(child, name, found);
    }
}

std::vector<const Node*> below(const Node& node, const std::string& name) {
    std::vector<const Node*> found;
    collect(node, name, found);
    return found;
}

TEST(PrintTemplate, IsWellFormedAndEnablesEveryElementItsTemplatesUse) {
    const Node& root = tavoprint();
    ASSERT_EQ(root.name, "tavoprint");
    const std::map<std::string, std::string> kRoot{
        {"template", "anmst"}, {"vr-veranlagungszeitraum", "2021"}, {"vr-datenart", "UStVA"}, {"vr-label", "1.4"}};
    EXPECT_EQ(root.attributes, kRoot);

    const std::map<std::string, std::string> kClasses{
        {"HaruDruckText", "XMLHaruDruckText"},     {"DruckTextFrei", "XMLDruckTextFrei"},
        {"DruckZeile", "XMLDruckZeile"},           {"Laufdatenbereich", "XMLLaufdatenbereich"},
        {"DruckRechteck", "XMLDruckRechteck"},     {"DruckLinie", "XMLDruckLinie"},
        {"DruckTrennlinie", "XMLDruckTrennlinie"}, {"ErstelleDokument", "XMLErstelleDokument"},
        {"TabellenZeile", "XMLTabellenZeile"},     {"DruckSpalte", "XMLDruckSpalte"},
        {"DruckSpalteDef", "XMLDruckSpalteDef"}};
    std::map<std::string, std::string> registered;
    for (const Node* klasse : root.all("registrierklasse"))
        registered[(*klasse)["elementname"]] = (*klasse)["klassenname"];
    EXPECT_EQ(registered, kClasses);
    EXPECT_EQ(root.all("registrierklasse").size(), kClasses.size());

    // The engine refuses an output element that no registrierklasse enables.
    const Node& formatvorlagen = root.one("formatvorlagen");
    EXPECT_EQ(formatvorlagen["typ"], "PDF");
    std::vector<const Node*> outputs;
    for (const Node* vorlage : formatvorlagen.all("vorlage"))
        for (const Node& element : vorlage->children) outputs.push_back(&element);
    for (const Node* bedingung : below(formatvorlagen, "bedingung"))
        for (const Node& element : bedingung->children) outputs.push_back(&element);
    // Rows hold their cells; the loop takes in the cells it appends.
    for (std::size_t i = 0; i < outputs.size(); ++i)
        for (const Node& zelle : outputs[i]->children) outputs.push_back(&zelle);
    ASSERT_FALSE(outputs.empty());
    for (const Node* element : outputs) EXPECT_TRUE(kClasses.contains(element->name)) << element->name;
}

TEST(PrintTemplate, ConfiguresTheAttendantsAlikeForTheClientAndTheServer) {
    struct Component {
        std::string klassenname;
        std::map<std::string, std::string> variablen;
        bool operator==(const Component&) const = default;
    };
    const std::map<std::string, Component> kComponents{
        {"FormatTemplateRenderer",
         {"FormatTemplateRendererIndexed",
          {{"benutzeKomponenten", "PropertyPublisherAttendant,MainIteratorAttendant"}}}},
        {"PropertyPublisherAttendant", {"PropertyPublisherAttendant", {{"exportModus", "MAPPING"}}}},
        {"MainIteratorAttendant", {"BasicIteratorAttendant", {}}},
    };
    std::set<std::string> klienten;
    for (const Node* konfiguration : tavoprint().one("konfigurationen").all("konfiguration")) {
        klienten.insert((*konfiguration)["klienten"]);
        EXPECT_EQ((*konfiguration)["typ"], "pdf");
        std::map<std::string, Component> components;
        for (const Node* komponente : konfiguration->all("komponente")) {
            Component& component = components[(*komponente)["name"]];
            component.klassenname = (*komponente)["klassenname"];
            for (const Node* variable : komponente->all("variable"))
                component.variablen[(*variable)["name"]] = (*variable)["wert"];
        }
        EXPECT_TRUE(components == kComponents) << (*konfiguration)["klienten"];
    }
    EXPECT_EQ(klienten, (std::set<std::string>{"swhersteller", "server"}));
}

TEST(PrintTemplate, GivesTheFixationItsExportVariablesAndInputs) {
    const Node& fixierungen = tavoprint().one("fixierungen");
    EXPECT_EQ(fixierungen["typ"], "PDF");
    const Node& klasse = fixierungen.one("fixierungsklasse");
    EXPECT_EQ(klasse["klassenname"], "UStVAVorbereitung");
    EXPECT_EQ(klasse["exportvariablen"],
              "export.meta.finanzamtname,export.anmeldungszeitraum,export.steuernummer,export.meta.unterfallart,"
              "export.absender.1.name,export.absender.1.strasseMitHausNr,export.absender.1.plzort");

    const std::map<std::string, std::string> kInputs{
        {"feldid.stpfl1.nachname", "/Anmeldungssteuern/Steuerfall/Mandant/Name"},
        {"feldid.stpfl1.vorname", "/Anmeldungssteuern/Steuerfall/Mandant/Vorname"},
        {"stpfl.name.optional", "ja"},
        {"prefix.steuernummer", "Steuernummer "},
        {"feldvariablen.feldids.optional",
         "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz10,"
         "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz22,"
         "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz10,"
         "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz38"},
        {"prefix.feldvariablen", "export.feld."},
        {"absender.prefix.telefonnr", "Telefon: "},
        {"absender.prefix.email", "E-Mail: "},
        {"absender.datenlieferant.ueberschrift", "Übermittelt von:"},
        {"absender.unternehmer.ueberschrift", "Im Auftrag von:"},
        {"absender.berater.ueberschrift", "Bei Rückfragen wenden Sie sich bitte an:"},
    };
    std::map<std::string, std::string> inputs;
    for (const Node* variable : klasse.all("variable")) inputs[(*variable)["varname"]] = (*variable)["varstringwert"];
    EXPECT_EQ(inputs, kInputs);

    std::map<std::string, std::string> globals;
    for (const Node* variable : fixierungen.one("globalevariablen").all("variable"))
        globals[(*variable)["varname"]] = (*variable)["varstringwert"];
    EXPECT_EQ(globals["layout.pdf.zeilenabstand.erstesFeldImBlock"], "2");
    EXPECT_FALSE(globals["k_nichtFA_hinweis"].empty());
    // Yes and no print as the payload has them: the template leaves these two to the formatters' default.
    EXPECT_FALSE(globals.contains("k_true_drucktext"));
    EXPECT_FALSE(globals.contains("k_false_drucktext"));

    std::set<std::string> conditions;
    for (const Node* bedingung : below(tavoprint().one("formatvorlagen"), "bedingung"))
        conditions.insert((*bedingung)["auswerten"]);
    EXPECT_TRUE(conditions.contains("Bedingung_nichtFuerFABestimmt"));
}

TEST(PrintTemplate, EveryTemplateThatIsNamedIsDefinedOnce) {
    const Node& root = tavoprint();
    std::set<std::string> defined;
    for (const char* kind : {"vorlage", "bedingtevorlage"})
        for (const Node* vorlage : root.one("formatvorlagen").all(kind))
            EXPECT_TRUE(defined.insert((*vorlage)["name"]).second) << "defined twice: " << (*vorlage)["name"];

    std::vector<std::string> named;
    for (const Node* ausgabe : root.one("fixierungen").all("ausgabe")) named.push_back((*ausgabe)["vorlage"]);
    for (const Node* block : below(root.one("laufdaten"), "block")) named.push_back((*block)["vorlageRef"]);
    for (const Node* feld : below(root.one("laufdaten"), "feld")) named.push_back((*feld)["vorlage"]);
    for (const Node* dokument : below(root.one("formatvorlagen"), "ErstelleDokument"))
        named.push_back((*dokument)["fussvorlage"]);
    ASSERT_FALSE(named.empty());
    for (const std::string& name : named) EXPECT_TRUE(defined.contains(name)) << "not defined: " << name;
}

TEST(PrintTemplate, PrintsEveryKennzahlOfTheFieldTableWithItsLineAndLabel) {
    const Node& vordruck = tavoprint().one("laufdaten").one("vordruck");
    EXPECT_EQ(vordruck["name"], "Anmeldungssteuern");
    std::map<std::string, const Node*> felder;
    for (const Node* feld : below(vordruck, "feld"))
        EXPECT_TRUE(felder.emplace((*feld)["id"], feld).second) << "printed twice: " << (*feld)["id"];

    std::map<std::string, const vindelrules_39_0::FeldDaten*> tabelle;
    std::size_t kennzahlen = 0;
    for (const vindelrules_39_0::FeldDaten& feld : tavo_ustva_2021::felder()) {
        tabelle[feld.pfad] = &feld;
        if (feld.sbKz.empty()) continue;
        ++kennzahlen;
        const auto found = felder.find(feld.pfad);
        if (found == felder.end()) {
            ADD_FAILURE() << "Kennzahl " << feld.sbKz.front().kennzahl << " missing: " << feld.pfad;
            continue;
        }
        // The table writes 0 for a field that has no line on the paper form; the protocol leaves it blank.
        const std::string zeile = feld.vordruckZeilennummer == "0" ? "" : feld.vordruckZeilennummer;
        EXPECT_EQ((*found->second)["zeile"], zeile) << feld.pfad;
        if (!feld.druckText.empty()) {
            EXPECT_EQ((*found->second)["bezeichnung"], feld.druckText) << feld.pfad;
        }
        EXPECT_FALSE((*found->second)["bezeichnung"].empty()) << feld.pfad;
    }
    EXPECT_EQ(kennzahlen, 56U);
    for (const char* fall :
         {"Umsatzsteuervoranmeldung", "Dauerfristverlaengerung", "Umsatzsteuersondervorauszahlung"}) {
        const std::string text = std::string("/Anmeldungssteuern/Steuerfall/") + fall + "/Kz23_Begruendung";
        EXPECT_TRUE(felder.contains(text)) << "the supplementary text is missing: " << text;
    }

    // Each case prints its fields in the order of the form's lines; a path that the table lacks would never
    // print.
    for (const Node* fall : vordruck.all("block")) {
        int zeile = 0;
        for (const Node* feld : below(*fall, "feld")) {
            const auto eintrag = tabelle.find((*feld)["id"]);
            ASSERT_TRUE(eintrag != tabelle.end()) << "no field of the table: " << (*feld)["id"];
            const int naechste = std::stoi(eintrag->second->vordruckZeilennummer);
            EXPECT_GE(naechste, zeile) << (*feld)["id"];
            zeile = naechste;
        }
    }
}

}  // namespace
}  // namespace tavo::ustva
