#include "vindelrules/model/meta/MetaRegel.h"

#include <boost/algorithm/string/split.hpp>
#include <charconv>
#include <map>
#include <stdexcept>

#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/meta/MetaDatenartVZApp.h"
#include "vindelrules/model/meta/MetaFeld.h"
#include "vindelrules/model/meta/MetaSchluesselListen.h"

namespace vindelrules_39_0 {

namespace {

// The decimal numbers of a list separated by ","; a part that is no number is left out.
Indices leseIndizes(const std::string& text) {
    std::vector<std::string> teile;
    boost::algorithm::split(teile, text, [](char c) { return c == ','; });
    Indices indizes;
    for (const std::string& teil : teile) {
        std::int32_t zahl = 0;
        const auto [ende, fehler] = std::from_chars(teil.data(), teil.data() + teil.size(), zahl);
        if (fehler == std::errc() && ende == teil.data() + teil.size() && !teil.empty()) indizes.push_back(zahl);
    }
    return indizes;
}

RtInternalIdentifier identifierDes(const MetaFeld& feld, const RefFeldDaten& daten, const MetaDatenartVZApp& datenart) {
    SemanticIndexSpec spec;
    if (!daten.semantischerIndex.empty()) {
        spec = SemanticIndexSpec(daten.semantischerIndex);
    } else if (daten.verschachtelt != nullptr) {
        const MetaFeld* verschachtelt = datenart.feldNachNummer(daten.verschachtelt->interneNr);
        if (verschachtelt == nullptr) {
            throw std::runtime_error("Das Feld mit der internen Nummer " +
                                     std::to_string(daten.verschachtelt->interneNr) +
                                     " eines semantischen Index ist in der Regelmenge nicht definiert.");
        }
        spec = SemanticIndexSpec(identifierDes(*verschachtelt, *daten.verschachtelt, datenart));
    }
    return RtInternalIdentifier(feld.getUniqueName(), leseIndizes(daten.indizes), daten.nummer, std::string(),
                                std::move(spec));
}

}  // namespace

MetaRegel::MetaRegel(const MetaDatenartVZApp& datenart, const RegelDaten& daten)
    : store_(kSchluesselRegel), name_(daten.name) {
    store_.setWert(KEY_Name, daten.name);
    store_.setWert(KEY_PfadName, daten.pfad);
    store_.setWert(KEY_Fehlercode, daten.fehlercode);
    store_.setWert(KEY_Fehlertext, daten.fehlertext);
    store_.setWert(KEY_Regelart, daten.regelart);

    std::vector<const IMetaFeld*> felder;
    for (const RefFeldDaten& referenz : daten.refFelder) {
        const MetaFeld* feld = datenart.feldNachNummer(referenz.interneNr);
        if (feld == nullptr) continue;
        identifier_.push_back(std::make_unique<RtInternalIdentifier>(identifierDes(*feld, referenz, datenart)));
        referenzen_.insert(identifier_.back().get());
        felder.push_back(feld);
    }
    store_.setWert(KEY_RefFelder, std::map<std::string, const std::vector<const IMetaFeld*>>{{"", felder}});
    store_.setWert(KEY_ReferenzierteFeldIdentifierIntern, referenzen_);
    store_.setWert(KEY_Fehlerfeld, static_cast<const IMetaFeld*>(datenart.feld(daten.fehlerfeld)));
}

}  // namespace vindelrules_39_0
