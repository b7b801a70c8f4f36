/*
 * Splits the transfer document into payload blocks and has the rule reader fill one data object
 * per block. readNutzdaten parses the document once with the paths of requestTree, gives the raw
 * data part to the request, and then for each block checks the structure, reads the header,
 * gathers the namespaces in scope and calls readXml. readXml parses the payload as a separate
 * document and turns faults of the reader into result codes. The first failing block ends the
 * loop, and the list goes to the request only after the last one, so no partial list gets there.
 */
#include "comp/tavoqor2/reading/ReadNutzdaten.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "comp/tavoqor2/data/QORDaten.h"
#include "comp/tavoqor2/data/QOREErklDaten.h"
#include "comp/tavoqor2/data/QORNutzdatenListe.h"
#include "comp/tavoqor2/data/QorSteuerungsInformation.h"
#include "comp/tavoqor2/hostaccess/HostObjects.h"
#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/log/QorLoggerAdapter.h"
#include "comp/tavoqor2/pipeline/ResultCodes.h"
#include "comp/tavoqor2/reading/PayloadNamespaces.h"
#include "host/api/IHostLogger.h"
#include "host/api/IProgress.h"
#include "util/Convert.h"
#include "util/xml/XmlPathTree.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlResultSet.h"
#include "vindelrules/core/Exceptions.h"
#include "vindelrules/xml/QXMLReaderContext.h"

namespace tavo::qor2 {

namespace iface = plugin2::iface;
namespace vr = vindelrules_39_0;
using util::xml::XmlPathTree;
using util::xml::XmlResultSet;

namespace {

// Rows of the requested paths, in the order in which `requestTree` adds them.
constexpr std::uint32_t kBloecke = 0;
constexpr std::uint32_t kDatenTeil = 1;
constexpr std::uint32_t kVindel = 2;
// Rows within the result of a single block, so the count starts at 0 again.
constexpr std::uint32_t kHeader = 0;
constexpr std::uint32_t kNutzdaten = 1;
// The order must match the path list in requestTree: kTicket is 1 because "NutzdatenTicket[1]" is
// the second path. A path added in one place only would shift the later values into the wrong
// setters.
enum HeaderRow : std::uint32_t {
    kVersion,
    kTicket,
    kEmpfaenger,
    kEmpfaengerId,
    kProduktName,
    kProduktVersion,
    kDatenLieferant,
    kZusatzInfo,
};

XmlPathTree requestTree() {
    XmlPathTree header("NutzdatenHeader", XmlPathTree::kNoLimit);
    for (const char* pfad :
         {"@version", "NutzdatenTicket[1]", "Empfaenger[1]", "Empfaenger[1]/@id", "Hersteller[1]/ProduktName[1]",
          "Hersteller[1]/ProduktVersion[1]", "DatenLieferant[1]", "Zusatz/Info"})
        header.addChild(XmlPathTree(pfad, XmlPathTree::kNoLimit));
    // Neither Nutzdatenblock nor the Nutzdaten below it has an index, so all matches are kept.
    // That is how readNutzdaten can notice a second payload element in a block.
    XmlPathTree block("/Vindel[1]/DatenTeil[1]/Nutzdatenblock", XmlPathTree::kNoLimit);
    block.addChild(header);
    block.addChild(XmlPathTree("Nutzdaten", XmlPathTree::kNoLimit));

    XmlPathTree root;
    root.addChild(block);
    root.addChild(XmlPathTree("/Vindel[1]/DatenTeil[1]", XmlPathTree::kNoLimit));
    // Only for the namespaces that the document element declares.
    root.addChild(XmlPathTree("/Vindel[1]", XmlPathTree::kNoLimit));
    return root;
}

/// Adds the declarations that match `match` of a row made (`declared`, one map per match); later ones
/// override earlier ones.
void addNamespaces(util::xml::XmlNamespaceMap& inScope, const std::vector<util::xml::XmlNamespaceMap>& declared,
                   std::size_t match = 0) {
    // A row without this match adds nothing, so callers need not check for an empty list first.
    if (match >= declared.size()) return;
    // Assignment replaces an existing binding, where an insert would keep the outer one: "a" bound
    // to "urn:1" outside and "urn:2" inside ends as "urn:2". Callers therefore go from the
    // outermost element inwards.
    for (const auto& [prefix, uri] : declared[match]) inScope[prefix] = uri;
}

void logError(const std::string& text) {
    hostLog(iface::LOG_ERROR, text);
}

/// Sets the header texts of a block; throws XmlResultSet::ParseException for an undecodable value.
void readHeader(const XmlResultSet& header, QORDaten& block) {
    block.setNutzdatenTicket(header.valueAt(kTicket));
    block.setVersion(header.valueAt(kVersion));
    block.setEmpfaenger(header.valueAt(kEmpfaenger));
    block.setEmpfaengerId(header.valueAt(kEmpfaengerId));
    block.setProduktName(header.valueAt(kProduktName));
    block.setProduktVersion(header.valueAt(kProduktVersion));
    block.setDatenLieferant(header.valueAt(kDatenLieferant));
    // The path "Zusatz/Info" has no index, so one block can take several of these texts.
    for (std::string& info : header.values(kZusatzInfo)) block.addZusatzInfo(std::move(info));
}

// Number 2 gives a plain block the path "/Vindel[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]";
// the number therefore has to count from 1, as XPath positions do. A declaration block gets no
// path.
std::unique_ptr<QORDaten> newBlock(std::int32_t nummer, bool erklaerung) {
    if (erklaerung) return std::make_unique<QOREErklDaten>();
    return std::make_unique<QORDaten>("/Vindel[1]/DatenTeil[1]/Nutzdatenblock[" + util::toString(nummer) + "]" +
                                      "/Nutzdaten[1]");
}

/// Stores the "alias" values that the reader collected as the private Kennnummern of declaration data.
void takeAliases(const QORDaten& alias, QORDaten& block) {
    // The cast succeeds for the blocks that newBlock makes with erklaerung set. For another type
    // the mismatch is only logged; readXml carries on and takes its answer from the reader's
    // faults.
    auto* erklaerung = dynamic_cast<QOREErklDaten*>(&block);
    if (erklaerung == nullptr) {
        logError("Nutzdaten liegen nicht im erwartetem Typ vor.");
        return;
    }
    for (const auto& [id, kennnummer] : alias.getWerte()) erklaerung->setPrivateKennnummer(id, kennnummer);
}

}  // namespace

std::int32_t readNutzdaten(iface::IHostContext* context, iface::IVorgang& vorgang, const vr::IXMLReader* reader,
                           bool erklaerung) {
    const ScopeTrace trace(iface::LOG_PROGRESS, "tavo::qor2::readNutzdaten");
    hostLog(iface::LOG_PROGRESS, "Lese DatenTeil...");

    const std::string& transfer = vorgang.getTransferXml();
    XmlResultSet result;
    util::xml::readXml(result, transfer.data(), transfer.size(), requestTree(), {}, nullptr, "UTF-8");
    if (result.hasError()) {
        logError("Fehler beim Lesen der XML-Daten: " + result.errorMessage());
        return code::XML_UNLESBAR;
    }

    const char* datenTeil = nullptr;
    std::size_t datenTeilLaenge = 0;
    if (!result.rawValue(kDatenTeil, datenTeil, datenTeilLaenge)) {
        logError("Keinen DatenTeil in den XML-Daten gefunden");
        return code::KEIN_DATENTEIL;
    }
    // Handed over before the blocks are looked at, so the request has the data part even when a
    // later step fails.
    vorgang.setDatenTeil(std::string_view(datenTeil, datenTeilLaenge));

    const std::vector<XmlResultSet> bloecke = result.subResults(kBloecke);
    if (bloecke.empty()) {
        logError("Kein Nutzdatenblock in den XML-Daten gefunden");
        return code::XML_UNLESBAR;
    }
    const auto anzahl = static_cast<std::int32_t>(bloecke.size());
    util::xml::XmlNamespaceMap umschlag;
    // Outermost element first, as later declarations override earlier ones; the block and its
    // Nutzdaten element follow inside the loop.
    addNamespaces(umschlag, result.namespaces(kVindel));
    addNamespaces(umschlag, result.namespaces(kDatenTeil));
    // Taken once: the row holds the declarations of every block.
    const std::vector<util::xml::XmlNamespaceMap> blockNamespaces = result.namespaces(kBloecke);

    const std::unique_ptr<iface::IProgress> progress = createProgress(context);
    std::unique_ptr<QORNutzdatenListe> liste = QORNutzdatenListe::create();
    for (std::int32_t nummer = 1; nummer <= anzahl; ++nummer) {
        // nummer counts from 1 for paths and messages, the vector from 0.
        const XmlResultSet& eintrag = bloecke[static_cast<std::size_t>(nummer - 1)];
        // Catches only a surplus; a block with no payload element passes here and fails at
        // rawValue below, with a different code.
        if (eintrag.valueCount(kNutzdaten) > 1) {
            logError("Mehrere Nutzdaten-Elemente innerhalb des " + util::toString(nummer) +
                     ". Nutzdatenblocks gefunden");
            return code::MEHRERE_NUTZDATEN;
        }

        std::unique_ptr<QORDaten> block = newBlock(nummer, erklaerung);
        try {
            readHeader(eintrag.subResult(kHeader), *block);
        } catch (const XmlResultSet::ParseException& e) {
            logError("Fehler beim Einlesen des XML-Daten: " + std::string(e.what()) + e.path());
            return code::XML_UNLESBAR;
        }

        const char* nutzdaten = nullptr;
        std::size_t nutzdatenLaenge = 0;
        if (!eintrag.rawValue(kNutzdaten, nutzdaten, nutzdatenLaenge)) {
            logError("Kein Nutzdaten-Element innerhalb des " + util::toString(nummer) + ". Nutzdatenblock gefunden");
            return code::XML_UNLESBAR;
        }
        // Reports the blocks already finished: three blocks give 0, 1 and 2 of 3 here, and the
        // call after the loop gives 3 of 3.
        if (progress) progress->report(iface::PROGRESS_READING, nummer - 1, anzahl);
        // Checked only after the structure of the first block, so an unreadable document answers
        // with its own code even when there is no reader.
        if (reader == nullptr) {
            logError("Kein QOR-Reader vorhanden");
            return code::KEIN_READER;
        }

        // The payload is parsed on its own; the prefixes that its envelope binds still hold in it.
        util::xml::XmlNamespaceMap namespaces = umschlag;
        // The block row holds one map per block, hence the index; the Nutzdaten row belongs to
        // this entry alone, so its first match is the right one. Both go into a fresh copy of the
        // envelope's map, which keeps one block's prefixes out of the next.
        addNamespaces(namespaces, blockNamespaces, static_cast<std::size_t>(nummer - 1));
        addNamespaces(namespaces, eintrag.namespaces(kNutzdaten));

        hostLog(iface::LOG_PROGRESS, "Lese mit QOR-XML Reader");
        const std::int32_t code = readXml(context, std::string_view(nutzdaten, nutzdatenLaenge), nummer, *reader,
                                          *block, erklaerung, namespaces);
        // Leaving here destroys the list together with the blocks read so far.
        if (code != code::OK) return code;
        liste->add(std::move(block));
    }

    vorgang.setNutzdaten(std::move(liste));
    if (progress) progress->report(iface::PROGRESS_READING, anzahl, anzahl);
    return code::OK;
}

// The reader can fail in two ways, by an exception or by entries in the fault list, and both end
// in a result code here. The block may be partly filled after a failure, so a caller should use it
// only after OK.
std::int32_t readXml(iface::IHostContext* context, std::string_view nutzdaten, std::int32_t blockNummer,
                     const vr::IXMLReader& reader, QORDaten& block, bool erklaerung,
                     const util::xml::XmlNamespaceMap& namespaces) {
    const ScopeTrace trace(iface::LOG_DETAIL, "tavo::qor2::readXml");
    hostLog(iface::LOG_DETAIL, "nutzdatenIdx=" + util::toString(blockNummer));

    const std::string text = withNamespaces(nutzdaten, namespaces);
    QorSteuerungsInformation steuerung;
    vr::Zusatzdaten zusatzdaten;
    // Takes the reader's alias values apart from the block's own; unless erklaerung is set they
    // are dropped on return.
    QORDaten alias;
    std::vector<vr::Einlesefehler> fehler;
    const QorLoggerAdapter logger(context);
    try {
        hostLog(iface::LOG_DETAIL, "Beginne einlesen XML...");
        reader.read(text, vr::QXMLReaderContext{&steuerung, &block, &zusatzdaten, &alias}, &logger, &fehler);
        if (erklaerung) takeAliases(alias, block);

        // The control information is copied before the faults are looked at, so a block with
        // faults carries it too.
        block.setAnhaengeVersion(steuerung.getAnhaengeVersion());
        hostLog(iface::LOG_DETAIL, "Ende einlesen XML.");
        block.setNutzdatenVersion(steuerung.getVersion());
        block.setNutzdatenArt(steuerung.getArt());

        // A single entry is enough to refuse the payload, even though the reader returned
        // normally.
        if (fehler.empty()) return code::OK;
        logError("Das Einlesen durch den QOR-Reader hat " + util::toString(fehler.size()) + " Fehler geliefert: ");
        for (const vr::Einlesefehler& einzeln : fehler)
            logError("Einlesefehler: Code " + einzeln.code + "; Text \"" + einzeln.text + "\"");
        return code::XML_UNLESBAR;
    } catch (const vr::XMLException& e) {
        logError("XMLException aufgetreten, Nachricht: " + std::string(e.what()));
        return code::XML_UNLESBAR;
    } catch (const std::bad_alloc&) {
        // Lack of memory gets no result code; it goes on through readNutzdaten to its caller.
        throw;
    } catch (const std::runtime_error& e) {
        logError("Laufzeitfehler aufgetreten, Nachricht: " + std::string(e.what()));
        return code::ALLGEMEINER_FEHLER;
    }
}

}  // namespace tavo::qor2
