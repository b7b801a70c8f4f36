/*
 * Walks a data set once and treats each entry as a field, a checked group or an unknown name.
 * Field entries pass through tests of indices, USB number, filter, length, characters, blanks and
 * format, and the first fault ends the tests. Valid values gather in a sorted map and invalid
 * identifiers in a list, both living for a single run. After the walk the groups implied by stored
 * values are added, everything is numbered through the context's index counter and handed over,
 * and unknown names are reported last.
 */
#include <boost/algorithm/string/replace.hpp>
#include <boost/any.hpp>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "vindelrules/core/check/CheckCommand.h"
#include "vindelrules/core/check/FeldWerteIteratorWrapper.h"
#include "vindelrules/core/meta/MetaAccessors.h"
#include "vindelrules/core/text/Utf8.h"
#include "vindelrules/model/FehlerKeys.h"
#include "vindelrules/model/FehlerLookup.h"
#include "vindelrules/model/FormatCheckContext.h"
#include "vindelrules/model/IDaten.h"
#include "vindelrules/model/IFormatDefinition.h"
#include "vindelrules/model/IMetaDataValidierung.h"
#include "vindelrules/model/MetaKeys.h"

namespace vindelrules_39_0 {

namespace {

using Keys = IFormaleFehlerConstants;

/// Message numbers of the structural and character errors.
namespace Nummer {
constexpr std::int32_t kZuKleineLfdNummer = 66;
constexpr std::int32_t kZuGrosseLfdNummer = 67;
constexpr std::int32_t kZuKleineZeile = 68;
constexpr std::int32_t kZuGrosseZeile = 69;
constexpr std::int32_t kZuKleinerUsb = 70;
constexpr std::int32_t kZuGrosserUsb = 71;
constexpr std::int32_t kKeinUsbAngegeben = 72;
constexpr std::int32_t kUsbAngegebenBeiMaxUsbNull = 73;
constexpr std::int32_t kFeldLeer = 74;
constexpr std::int32_t kWertZuLang = 75;
constexpr std::int32_t kFuehrendesBlank = 76;
constexpr std::int32_t kNachfolgendesBlank = 77;
constexpr std::int32_t kFeldUnbekannt = 78;
constexpr std::int32_t kZeichenNichtImZeichensatz = 79;
constexpr std::int32_t kFalscheAnzahlIndices = 80;
constexpr std::int32_t kZuKleineKontextnummer = 81;
constexpr std::int32_t kZuGrosseKontextnummer = 82;
}  // namespace Nummer

// Only space and tab count, so a value that begins or ends with a line feed passes the blank
// tests.
bool istBlank(char zeichen) {
    return zeichen == ' ' || zeichen == '\t';
}

// The pointer form of any_cast yields null when the entry is empty or holds another type, so
// anything but a stored true keeps validation on instead of throwing.
bool ohneWertpruefung(const IFormatDefinition& format) {
    if (format.getFormatArt() != IFormatDefinition::FORMATART_STRING) return false;
    const bool* schalter = boost::any_cast<bool>(&format.getWert(KEY_NoValueValidation));
    return schalter != nullptr && *schalter;
}

bool istEnumeration(const IFormatDefinition* format) {
    if (format == nullptr) return false;
    const std::string* feldtyp = boost::any_cast<std::string>(&format->getWert(KEY_Feldtyp));
    return feldtyp != nullptr && *feldtyp == "Enumeration";
}

/// The enclosing group instance of an identifier whose name is a unique field name or a group path.
std::optional<RtInternalIdentifier> parentOf(const RtInternalIdentifier& identifier, const IMetaDataValidierung& meta) {
    // A name beginning with '/' serves as the path itself; a field name is first translated by the
    // meta data. The result can be passed in again, so callers climb group by group until nothing
    // is returned.
    if (identifier.getName().starts_with('/')) return parentIdentifier(identifier, identifier.getName());
    return parentIdentifier(identifier, meta.getPfadName(identifier.getName()));
}

}  // namespace

/// One formal check: the filter, the values found valid and the identifiers found invalid, until they are
/// handed to the run context.
class CheckCommand::Lauf {
public:
    // The command's meta_ must be set beforehand, as it is dereferenced here. Members are
    // initialised in declaration order, so meta_ has to stay declared before the flags read from
    // it.
    Lauf(CheckCommand& kommando, const std::set<RtInternalIdentifier>* filter, IErgebnis* ergebnis)
        : kommando_(kommando),
          meta_(*kommando.meta_),
          kontext_(kommando.kontext_),
          ergebnis_(ergebnis),
          namenEindeutig_(meta_.istFeldnamenEindeutig()),
          lomp_(meta_.istLomp()),
          trace_(kommando.logger_.isTraceEnabled()) {
        bereiteFilterVor(filter);
    }

    void run() {
        FeldWerteIteratorWrapper werte(kommando_.logger_.getLogger(), kontext_.getDaten()->iterator());
        for (; werte.hasNext(); werte.next()) {
            const IIdentifier& e = *werte.current();
            const Feld& feld = feldZu(e.getName());
            if (feld.name != nullptr) {
                pruefeFeld(e, feld, werte.wert());
            } else if (feld.istContainer) {
                pruefeContainer(e, feld, werte.wert());
            } else {
                kontext_.addUnknown(RtExternalIdentifier(e));
            }
        }
        // Groups are derived from the stored values, so this needs the finished walk, and it must
        // precede uebergebe, which passes on werte_ as it then stands.
        if (!namenEindeutig_) ergaenzeGruppen();
        uebergebe();
        meldeUnbekannte();
    }

private:
    using Werte = std::map<RtInternalIdentifier, std::pair<std::string, std::string>>;

    /// What the check needs of the meta data for one name of the data set, asked once per name.
    struct Feld {
        /// The unique name of a field; null for any other name.
        const std::string* name = nullptr;
        /// A group whose values are checked: field names are not unique and the name is a group path.
        bool istContainer = false;
        // Set for fields and checked groups alike and dereferenced without a test; it stays null
        // for unknown names, which run does not send to a check.
        const Indices* grenzen = nullptr;
        std::int32_t usbGrenze = NUMBER_NONE;
        const IFormatDefinition* format = nullptr;
        bool ohneWertpruefung = false;
        bool enumeration = false;
    };

    // An unordered_map keeps references to its elements valid as it grows, so the returned entry
    // survives later lookups. Name, limits and format point into the meta data, which must
    // therefore stay in place during the run.
    const Feld& feldZu(const std::string& pfad) {
        const auto [eintrag, neu] = felder_.try_emplace(pfad);
        Feld& feld = eintrag->second;
        if (!neu) return feld;
        if (meta_.istFeld(pfad)) {
            feld.name = &meta_.getFeldname(pfad);
            feld.grenzen = &meta_.getMaxIndicesFeldname(*feld.name);
            feld.usbGrenze = getMaxUSBZuFeld(*feld.name, meta_);
            feld.format = meta_.getFormatDefinition(*feld.name);
            feld.ohneWertpruefung = feld.format != nullptr && ohneWertpruefung(*feld.format);
            feld.enumeration = istEnumeration(feld.format);
        } else if (!namenEindeutig_ && meta_.istContainer(pfad)) {
            feld.istContainer = true;
            feld.grenzen = &meta_.getMaxIndicesContainer(pfad);
        }
        return feld;
    }

    void bereiteFilterVor(const std::set<RtInternalIdentifier>* filter) {
        if (filter == nullptr || filter->empty()) return;
        mitFilter_ = true;
        std::set<RtInternalIdentifier> erweitert = *filter;
        // The enclosing groups of the filtered identifiers are let through as well. A climb can
        // stop at a group already in the set, because that group's own ancestors are added by its
        // own turn or were added by an earlier climb.
        if (!namenEindeutig_) {
            for (const RtInternalIdentifier& identifier : *filter) {
                std::optional<RtInternalIdentifier> parent = parentOf(identifier, meta_);
                while (parent && erweitert.insert(*parent).second) parent = parentOf(*parent, meta_);
            }
        }
        for (const RtInternalIdentifier& identifier : erweitert) filter_[identifier.getName()].insert(identifier);
    }

    bool bestehtFilter(const RtInternalIdentifier& identifier) const {
        return !mitFilter_ || restrictionContains(filter_, identifier);
    }

    void melde(const IIdentifier& e, const char* key, std::int32_t nummer, bool infoZeile) {
        melde(e, key, lookupFormatErrorText(nummer, lomp_), infoZeile);
    }

    // infoZeile is false for numbers that are too small and true for the other faults raised in
    // this class.
    void melde(const IIdentifier& e, const char* key, const std::string& text, bool infoZeile) {
        kommando_.report(ergebnis_, e, key, text, ART_WERTFEHLER, infoZeile);
    }

    /// Index count and bounds against the field's or group's largest indices; reports the first fault.
    bool pruefeIndizes(const IIdentifier& e, const Indices& grenzen) {
        const Indices& indices = e.getIndices();
        // Equal sizes are what allows grenzen.at(i) below to be read for each position without
        // throwing.
        if (indices.size() != grenzen.size()) {
            std::string text = lookupFormatErrorText(Nummer::kFalscheAnzahlIndices, lomp_);
            boost::algorithm::replace_all(text, "<fieldPathName>", e.getName());
            boost::algorithm::replace_all(text, "<numberOfIndicesSpecified>", std::to_string(indices.size()));
            boost::algorithm::replace_all(text, "<numberOfIndicesExpected>", std::to_string(grenzen.size()));
            melde(e, Keys::falscheAnzahlIndices, text, true);
            return false;
        }
        if (indices.empty()) return true;
        if (indices.front() < 1) {
            melde(e, Keys::zuKleineLfdNummer, Nummer::kZuKleineLfdNummer, false);
            return false;
        }
        // All positions are tested for being too small before any is tested against its limit. The
        // last position is reported as a line, the ones between first and last as context numbers:
        // {1, 0, 5} gives the context fault at i = 1, {1, 2, 0} the line fault at i = 2.
        for (std::size_t i = 1; i < indices.size(); ++i) {
            if (indices[i] >= 1) continue;
            if (i + 1 == indices.size()) {
                melde(e, Keys::zuKleineZeile, Nummer::kZuKleineZeile, false);
            } else {
                melde(e, Keys::zuKleineKontextnummer, kontextText(e, i, Nummer::kZuKleineKontextnummer, nullptr),
                      false);
            }
            return false;
        }
        if (indices.front() > grenzen.at(0)) {
            melde(e, Keys::zuGrosseLfdNummer, Nummer::kZuGrosseLfdNummer, true);
            return false;
        }
        for (std::size_t i = 1; i < indices.size(); ++i) {
            if (indices[i] <= grenzen.at(i)) continue;
            if (i + 1 == indices.size()) {
                melde(e, Keys::zuGrosseZeile, Nummer::kZuGrosseZeile, true);
            } else {
                melde(e, Keys::zuGrosseKontextnummer, kontextText(e, i, Nummer::kZuGrosseKontextnummer, &grenzen.at(i)),
                      true);
            }
            return false;
        }
        return true;
    }

    // i is the zero-based index position and also selects the part of the path that names the
    // group. grenze is null for the too-small fault, whose text gets no maximum.
    std::string kontextText(const IIdentifier& e, std::size_t i, std::int32_t nummer,
                            const std::int32_t* grenze) const {
        std::string text = lookupFormatErrorText(nummer, lomp_);
        boost::algorithm::replace_all(text, "<groupName>", pathPrefix(e.getName(), static_cast<std::int32_t>(i)));
        boost::algorithm::replace_all(text, "<groupIndexSpecified>", std::to_string(e.getIndices()[i]));
        if (grenze != nullptr) boost::algorithm::replace_all(text, "<maxGroupIndex>", std::to_string(*grenze));
        return text;
    }

    // NUMBER_NONE is compared before the range, so an absent number is reported as absent and not
    // as out of bounds. A limit of 3 accepts 1 to 3 and reports 4 as too large.
    bool pruefeUsb(const IIdentifier& e, std::int32_t grenze) {
        const std::int32_t usb = e.getNumber();
        if (grenze == NUMBER_NONE) {
            if (usb == NUMBER_NONE) return true;
            melde(e, Keys::usbAngegebenBeiMaxUsbNull, Nummer::kUsbAngegebenBeiMaxUsbNull, true);
        } else if (usb == NUMBER_NONE) {
            melde(e, Keys::keinUsbAngegeben, Nummer::kKeinUsbAngegeben, true);
        } else if (usb < 1) {
            melde(e, Keys::zuKleinerUsb, Nummer::kZuKleinerUsb, false);
        } else if (usb > grenze) {
            melde(e, Keys::zuGrosserUsb, Nummer::kZuGrosserUsb, true);
        } else {
            return true;
        }
        return false;
    }

    // wert is taken by value because its line breaks are rewritten and it is finally moved into
    // the store. Index and USB tests come before the filter, so their faults are reported for
    // fields outside it too; such entries are neither stored nor marked invalid here.
    void pruefeFeld(const IIdentifier& e, const Feld& feld, std::string wert) {
        if (!pruefeIndizes(e, *feld.grenzen)) return;
        const std::int32_t usbGrenze = feld.usbGrenze;
        kommando_.maxUsbLimit_ = std::max(kommando_.maxUsbLimit_, usbGrenze);
        if (!pruefeUsb(e, usbGrenze)) return;
        if (trace_) kommando_.logger_.trace("Field == " + kontext_.getDaten()->toString(e));

        const RtInternalIdentifier identifier(*feld.name, e.getIndices(), e.getNumber());
        if (!bestehtFilter(identifier)) return;
        const IFormatDefinition* format = feld.format;
        // The value is not looked at in this case, so even an empty or overlong one is stored as
        // "X" without a report.
        if (feld.ohneWertpruefung) {
            speichere(identifier, "X", "X", usbGrenze);
            return;
        }
        // A length equal to kMaxWertLaenge is already too long. Line breaks are measured as
        // delivered, since "\r\n" is shortened only after this test.
        if (utf8Length(wert) >= kMaxWertLaenge) {
            melde(e, Keys::wertZuLang, Nummer::kWertZuLang, true);
            merkeUngueltig(e);
            return;
        }
        boost::algorithm::replace_all(wert, "\r\n", "\n");
        const std::int32_t ergebnis = pruefeWert(e, wert, feld);
        if (ergebnis == kUngueltig) {
            merkeUngueltig(e);
            return;
        }
        if (ergebnis == kNurTestIdNummer) ++kommando_.anzahlNurTestIdNummer_;
        std::string konvertiert =
            format == nullptr ? wert : format->konvertiere(wert, kommando_.darstellung_, false, kommando_.defdaten_);
        speichere(identifier, std::move(wert), std::move(konvertiert), usbGrenze);
    }

    // The general tests report their fault and return kUngueltig at once. The empty test must come
    // first, since front() and back() are undefined on an empty string.
    std::int32_t pruefeWert(const IIdentifier& e, const std::string& wert, const Feld& feld) {
        const IFormatDefinition* format = feld.format;
        if (wert.empty()) {
            melde(e, Keys::feldLeer, Nummer::kFeldLeer, true);
            return kUngueltig;
        }
        // With enumerations converted from clear text the character set test is skipped, but the
        // blank and format tests still apply.
        const bool enumerationImKlartext = feld.enumeration && kommando_.darstellung_.konvertiereEnumerationen();
        if (!enumerationImKlartext && !kommando_.legalChars_.isLegal(wert)) {
            melde(e, Keys::ZeichenNichtImZeichensatz, Nummer::kZeichenNichtImZeichensatz, true);
            return kUngueltig;
        }
        if (istBlank(wert.front())) {
            melde(e, Keys::fuehrendesBlank, Nummer::kFuehrendesBlank, true);
            return kUngueltig;
        }
        if (istBlank(wert.back())) {
            melde(e, Keys::nachfolgendesBlank, Nummer::kNachfolgendesBlank, true);
            return kUngueltig;
        }
        if (format == nullptr) return kGueltig;
        FormatCheckContext pruefung;
        pruefung.wert = wert;
        pruefung.feld = &e;
        pruefung.ergebnis = ergebnis_;
        pruefung.quiet = !kommando_.reportFormalErrors_;
        pruefung.darstellung = &kommando_.darstellung_;
        pruefung.defdaten = kommando_.defdaten_;
        pruefung.logger = &kommando_.logger_;
        pruefung.daten = kontext_.getDaten();
        pruefung.lomp = lomp_;
        return format->pruefe(pruefung, &meta_);
    }

    // The counter must read konvertiert before it is moved into the map. A repeated identifier
    // replaces the earlier value in werte_, although the counter has been told of both.
    void speichere(const RtInternalIdentifier& identifier, std::string roh, std::string konvertiert,
                   std::int32_t usbGrenze) {
        // The occurrence counter sees the numbers as the data wrote them, in the order of the walk.
        if (usbGrenze != NUMBER_NONE) kontext_.getIndexCounter().noteStoredValue(identifier, konvertiert);
        werte_.insert_or_assign(identifier, std::make_pair(std::move(roh), std::move(konvertiert)));
    }

    void merkeUngueltig(const IIdentifier& e) {
        RtExternalIdentifier extern_(e);
        kontext_.markInvalid(extern_);
        ungueltig_.push_back(std::move(extern_));
    }

    // Groups get neither a USB nor a filter test here. An empty value is dropped without a report;
    // any other is stored unchanged as both raw and converted value.
    void pruefeContainer(const IIdentifier& e, const Feld& gruppe, const std::string& wert) {
        if (!pruefeIndizes(e, *gruppe.grenzen)) return;
        if (!wert.empty())
            werte_.insert_or_assign(RtInternalIdentifier(e.getName(), e.getIndices(), e.getNumber()),
                                    std::make_pair(wert, wert));
    }

    /// A group whose field holds a valid value is present, with "X" as its value.
    void ergaenzeGruppen() {
        // The stored identifiers stay where they are while groups are added to the map.
        std::vector<const RtInternalIdentifier*> gespeichert;
        for (const auto& entry : werte_) {
            if (bestehtFilter(entry.first)) gespeichert.push_back(&entry.first);
        }
        // try_emplace leaves a group that already has a value untouched and ends the climb there,
        // so a value stored by pruefeContainer is not replaced by "X".
        for (const RtInternalIdentifier* identifier : gespeichert) {
            std::optional<RtInternalIdentifier> parent = parentOf(*identifier, meta_);
            while (parent && werte_.try_emplace(*parent, "X", "X").second) parent = parentOf(*parent, meta_);
        }
    }

    // Valid values are numbered first, in the map's sorted order; then the index fields are
    // completed, and only then are the invalid identifiers translated to internal form and
    // numbered. Map keys are const, hence the copy that receives the number.
    void uebergebe() {
        IndexCounter& zaehler = kontext_.getIndexCounter();
        for (const auto& [identifier, wert] : werte_) {
            RtInternalIdentifier nummeriert = identifier;
            nummeriert.setNumber(zaehler.registerIdentifier(identifier));
            kontext_.storeValue(nummeriert, wert.first, wert.second);
        }
        kontext_.completeIndexFields();
        for (const RtExternalIdentifier& e : ungueltig_) {
            RtInternalIdentifier identifier = kontext_.toInternal(e);
            identifier.setNumber(zaehler.registerIdentifier(identifier));
            kontext_.markInvalid(identifier);
        }
    }

    void meldeUnbekannte() {
        for (const auto& [name, e] : kontext_.getUnknown()) {
            // The report names a pattern instead of one occurrence: an unknown name with indices
            // {2, 7} is reported with {INDEX_ANY, INDEX_ANY}, and a USB number becomes INDEX_ANY
            // if one was given.
            const RtExternalIdentifier muster(name, Indices(e.getIndices().size(), INDEX_ANY),
                                              e.getNumber() == NUMBER_NONE ? NUMBER_NONE : INDEX_ANY);
            melde(muster, Keys::feldUnbekannt, Nummer::kFeldUnbekannt, true);
        }
    }

    CheckCommand& kommando_;
    const IMetaDataValidierung& meta_;
    CheckContext& kontext_;
    IErgebnis* ergebnis_;
    const bool namenEindeutig_;
    const bool lomp_;
    const bool trace_;
    bool mitFilter_ = false;
    IdentifierRestriction filter_;
    std::unordered_map<std::string, Feld> felder_;
    Werte werte_;
    std::vector<RtExternalIdentifier> ungueltig_;
};

// Lauf is a temporary, so its filter, cache and lists are gone after this call. If run throws, no
// duration is logged.
void CheckCommand::checkFormal(const std::set<RtInternalIdentifier>* filter, IErgebnis* ergebnis) {
    if (logger_.isDebugEnabled()) logger_.debug("Starte die formale Pruefung");
    const auto start = logger_.now();
    Lauf(*this, filter, ergebnis).run();
    logger_.logDauer("Die formale Pruefung benoetigt ", start);
}

}  // namespace vindelrules_39_0
