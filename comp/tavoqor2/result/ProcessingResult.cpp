#include "comp/tavoqor2/result/ProcessingResult.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/result/ProcessingContext.h"
#include "comp/tavoqor2/result/XmlError.h"
#include "host/api/IHostLogger.h"
#include "host/api/IMeldungstexte.h"
#include "util/Convert.h"
#include "util/xml/XmlPathTree.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlResultSet.h"

namespace tavo::qor2 {

namespace {

using util::xml::XmlPathTree;
using util::xml::XmlResultSet;

constexpr std::string_view kLeseFehler = "Fehler beim Einlesen des Ergebnis-XML-Dokuments";
constexpr std::string_view kXmlFehler = "Fehler beim Einlesen des XML-Dokuments";

// The children of one entry element, in the order of the record's texts; the id element is named apart.
XmlPathTree entryNode(const std::string& path, const std::string& idElement) {
    XmlPathTree node(path, XmlPathTree::kNoLimit);
    for (const char* child : {"Nutzdatenticket", "Feldidentifikator", "Mehrfachzeilenindex", "LfdNrVordruck",
                              "Untersachbereich", "PrivateKennnummer", "RegelName"})
        node.addChild(XmlPathTree(child, XmlPathTree::kNoLimit));
    node.addChild(XmlPathTree(idElement, XmlPathTree::kNoLimit));
    node.addChild(XmlPathTree("Text", XmlPathTree::kNoLimit));
    return node;
}

ResultEntry entryOf(const XmlResultSet& element) {
    return ResultEntry{element.valueAt(0), element.valueAt(1), element.valueAt(2),
                       element.valueAt(3), element.valueAt(4), element.valueAt(5),
                       element.valueAt(6), element.valueAt(7), element.valueAt(8)};
}

const ResultEntry& entryAt(const std::vector<ResultEntry>& entries, std::size_t position) {
    if (position >= entries.size()) throw std::out_of_range("invalid vector<T> subscript");
    return entries[position];
}

}  // namespace

ProcessingResult::ProcessingResult(const std::string& ergebnisXml) {
    if (ergebnisXml.empty()) return;

    XmlPathTree tree;
    const std::uint32_t fehlerRow =
        tree.addChild(entryNode("/TavoBearbeiteVorgang[1]/FehlerRegelpruefung", "FachlicheFehlerId"));
    const std::uint32_t hinweisRow = tree.addChild(entryNode("/TavoBearbeiteVorgang[1]/Hinweis", "FachlicheHinweisId"));

    XmlResultSet document;
    util::xml::readXml(document, ergebnisXml.data(), ergebnisXml.size(), tree, {}, nullptr, "UTF-8");
    if (document.hasError()) {
        hostLog(plugin2::iface::LOG_ERROR, std::string(kLeseFehler));
        throw XmlError(std::string(kXmlFehler));
    }
    try {
        for (const XmlResultSet& element : document.subResults(fehlerRow)) fehler_.push_back(entryOf(element));
        for (const XmlResultSet& element : document.subResults(hinweisRow)) hinweise_.push_back(entryOf(element));
    } catch (const XmlResultSet::ParseException& e) {
        hostLog(plugin2::iface::LOG_ERROR, std::string(kLeseFehler) + e.what() + e.path());
        throw XmlError(std::string(kXmlFehler));
    }
}

void ProcessingResult::addFehler(const std::string& ticket, std::int32_t fehlerId, const std::string& text) {
    ResultEntry entry;
    entry.nutzdatenticket = ticket;
    entry.fachlicheId = util::toString(fehlerId);
    entry.text = text;
    fehler_.push_back(std::move(entry));
}

void ProcessingResult::addFehlerById(const std::string& ticket, std::int32_t fehlerId,
                                     const ProcessingContext& context) {
    addFehler(ticket, fehlerId, context.getMeldungstexte().getText(fehlerId));
}

const ResultEntry& ProcessingResult::getFehlerEintrag(std::size_t position) const {
    return entryAt(fehler_, position);
}

const ResultEntry& ProcessingResult::getHinweisEintrag(std::size_t position) const {
    return entryAt(hinweise_, position);
}

}  // namespace tavo::qor2
