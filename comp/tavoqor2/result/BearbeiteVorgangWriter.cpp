/*
 * Builds the TavoBearbeiteVorgang document for a finished request: errors first, then hints, each
 * kind only when the transfer data ask for it and up to its limit, and Erfolg when neither stands
 * in the way. writeBearbeiteVorgang takes the limits from the host's settings and sends both kinds
 * through writeEintrag, which gets their differences from kFehler and kHinweis. The writer fills
 * one string, so the order of the calls fixes the order of the elements.
 */
#include "comp/tavoqor2/result/BearbeiteVorgangWriter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "comp/tavoqor2/hostaccess/HostObjects.h"
#include "comp/tavoqor2/hostaccess/SettingKeys.h"
#include "comp/tavoqor2/result/ProcessingResult.h"
#include "host/api/ITransferDaten.h"
#include "util/xml/XmlStreamWriter.h"

namespace tavo::qor2 {

namespace {

using util::xml::XmlStreamWriter;

constexpr std::int32_t kDefaultLimit = 20;

struct Limits {
    std::int32_t fehler = kDefaultLimit;
    std::int32_t hinweise = kDefaultLimit;
};

// A known setting is taken as it is, 0 included; a negative one counts as the default.
void readLimit(const plugin2::iface::ISettings& settings, const char* key, std::int32_t& limit) {
    std::int32_t value = 0;
    // Settings of 5, 0 and -1 give 5, 0 and 20; an unknown key leaves the limit as it came in. No
    // negative limit gets out of here, which limited relies on.
    if (settings.getInt(key, value) == plugin2::iface::SETTING_KNOWN) limit = value < 0 ? kDefaultLimit : value;
}

Limits readLimits(plugin2::iface::IHostContext* hostContext) {
    Limits limits;
    // Without settings from the host both limits stay at the default.
    if (const plugin2::iface::ISettings* settings = getSettings(hostContext)) {
        readLimit(*settings, setting::ERGEBNIS_MAX_FEHLER, limits.fehler);
        readLimit(*settings, setting::ERGEBNIS_MAX_HINWEISE, limits.hinweise);
    }
    return limits;
}

// The two kinds of entry differ only in their element names, and in that an error always names its ticket.
struct EintragArt {
    const char* element;
    const char* idElement;
    bool ticketImmer;
};
constexpr EintragArt kFehler{"FehlerRegelpruefung", "FachlicheFehlerId", true};
constexpr EintragArt kHinweis{"Hinweis", "FachlicheHinweisId", false};

void writeEintrag(XmlStreamWriter& writer, const ResultEntry& entry, const EintragArt& art) {
    writer.writeStartElement(art.element);
    if (art.ticketImmer) {
        // An empty ticket is written as "-", so the element is present in each error; a hint
        // leaves it out instead.
        writer.writeTextElement("Nutzdatenticket", entry.nutzdatenticket.empty() ? "-" : entry.nutzdatenticket);
    } else {
        writer.writeTextElementIfNotEmpty("Nutzdatenticket", entry.nutzdatenticket);
    }
    writer.writeTextElementIfNotEmpty("Feldidentifikator", entry.feldidentifikator);
    writer.writeTextElementIfNotEmpty("Mehrfachzeilenindex", entry.mehrfachzeilenindex);
    writer.writeTextElementIfNotEmpty("LfdNrVordruck", entry.lfdNrVordruck);
    writer.writeTextElementIfNotEmpty("Untersachbereich", entry.untersachbereich);
    writer.writeTextElementIfNotEmpty("PrivateKennnummer", entry.privateKennnummer);
    writer.writeTextElementIfNotEmpty("RegelName", entry.regelName);
    writer.writeTextElementIfNotEmpty(art.idElement, entry.fachlicheId);
    writer.writeTextElementIfNotEmpty("Text", entry.text);
    writer.writeEndElement();
}

void writeErfolg(XmlStreamWriter& writer, const std::string& telenummer, const std::string& ordnungsbegriff) {
    // With one of the two texts present, Erfolg gets only that child; with neither it is a bare
    // element.
    if (telenummer.empty() && ordnungsbegriff.empty()) {
        writer.writeEmptyElement("Erfolg");
        return;
    }
    writer.writeStartElement("Erfolg");
    writer.writeTextElementIfNotEmpty("Telenummer", telenummer);
    writer.writeTextElementIfNotEmpty("Ordnungsbegriff", ordnungsbegriff);
    writer.writeEndElement();
}

std::size_t limited(std::size_t count, std::int32_t limit) {
    // The limit must not be negative, since the cast would turn it into a huge number and lift the
    // limit. 35 entries with a limit of 20 give 20.
    return std::min(count, static_cast<std::size_t>(limit));
}

}  // namespace

std::string writeBearbeiteVorgang(plugin2::iface::IHostContext* hostContext,
                                  const plugin2::iface::ITransferDaten& transferDaten, const ProcessingResult& result) {
    const Limits limits = readLimits(hostContext);

    std::string output;
    XmlStreamWriter writer(output, "UTF-8", true);
    writer.setDefaultNamespace(kBearbeiteVorgangNamespace);
    writer.writeStartDocument("1.0");
    writer.writeStartElement("TavoBearbeiteVorgang");

    const bool fehlerGewuenscht = transferDaten.isFehlerGewuenscht();
    if (fehlerGewuenscht) {
        const std::size_t count = limited(result.getFehlerCount(), limits.fehler);
        for (std::size_t i = 0; i < count; ++i) writeEintrag(writer, result.getFehlerEintrag(i), kFehler);
    }

    // Stays 0 when hints are not wanted, which the Erfolg test below treats just like having none.
    std::size_t hinweiseWritten = 0;
    if (transferDaten.isHinweisGewuenscht()) {
        hinweiseWritten = limited(result.getHinweisCount(), limits.hinweise);
        for (std::size_t i = 0; i < hinweiseWritten; ++i) writeEintrag(writer, result.getHinweisEintrag(i), kHinweis);
    }

    // Errors that were wanted are never followed by Erfolg, even when the limit let none of them through.
    const bool fehlerGemeldet = fehlerGewuenscht && result.getFehlerCount() > 0;
    // Hints count by what was written, errors by what the result holds: without wanted errors,
    // three hints under a limit of 0 still lead to Erfolg, while three wanted errors under a limit
    // of 0 do not. Errors that were not asked for do not prevent it.
    if (hinweiseWritten == 0 && !fehlerGemeldet) {
        // Either flag is enough to release both texts; with neither set, writeErfolg gets two
        // empty ones and writes the bare element.
        const bool erfolgsdaten = transferDaten.isErfolgsdatenFlagA() || transferDaten.isErfolgsdatenFlagB();
        static const std::string kLeer;
        writeErfolg(writer, erfolgsdaten ? result.getTelenummer() : kLeer,
                    erfolgsdaten ? result.getOrdnungsbegriff() : kLeer);
    }

    writer.writeEndElement();
    writer.writeEndDocument();
    return output;
}

}  // namespace tavo::qor2
