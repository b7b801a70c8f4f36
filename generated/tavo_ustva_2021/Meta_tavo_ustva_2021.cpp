/*
 * Builds the meta model from the tables of the data type, its fields, its rules and its groups,
 * and completes it in the constructor's body. The first request for the instance triggers that
 * build; the property lookup goes straight to the data type's constants and needs no model. The
 * helpers above the constructor supply the empty rule list and the character set that it hands
 * over.
 */
#include "generated/tavo_ustva_2021/Meta_tavo_ustva_2021.h"

#include <stdexcept>

#include "generated/tavo_ustva_2021/UStVADatenart.h"
#include "generated/tavo_ustva_2021/UStVAFelder.h"
#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/meta/MetaLokalePflichtInfo.h"
#include "vindelrules/xml/QXMLReader.h"
#include "vindelrules/xml/QXMLWriter.h"

namespace tavo_ustva_2021 {

using namespace vindelrules_39_0;

namespace {

// The local mandatory-field rules of the data type: it has none.
const std::vector<MetaLokalePflichtInfo>& lokalePflichtfelder() {
    static const std::vector<MetaLokalePflichtInfo> regeln;
    return regeln;
}

// The UTF-16 code units that values may hold, as ranges from-to.
constexpr std::pair<char16_t, char16_t> kErlaubteZeichen[] = {
    {0x000A, 0x000A}, {0x000D, 0x000D}, {0x0020, 0x007E}, {0x00A1, 0x00A3}, {0x00A5, 0x00A5}, {0x00A7, 0x00A7},
    {0x00AA, 0x00AC}, {0x00AE, 0x00B3}, {0x00B5, 0x00B5}, {0x00B9, 0x00BB}, {0x00BF, 0x00FF}, {0x0152, 0x0153},
    {0x0160, 0x0161}, {0x0178, 0x0178}, {0x017D, 0x017E}, {0x20AC, 0x20AC},
};

ErlaubteZeichen erlaubteZeichen() {
    ErlaubteZeichen zeichen;
    for (const auto& [von, bis] : kErlaubteZeichen) {
        // The counter is wider than the 16-bit bounds, so the loop would end even for a range up
        // to 0xFFFF, where a 16-bit counter would wrap to 0. The pair {0x00A1, 0x00A3} adds three
        // units: 0x00A1, 0x00A2 and 0x00A3.
        for (char32_t c = von; c <= bis; ++c) zeichen.insert(static_cast<char16_t>(c));
    }
    return zeichen;
}

}  // namespace

Meta_tavo_ustva_2021::Meta_tavo_ustva_2021() : model_(datenart(), felder(), regeln(), container()) {
    // The rule set itself uses neither: the plug-in's read operation makes a reader of its own.
    model_.setXMLWriter(std::make_shared<const QXMLWriter>(model_));
    // Reader and writer can only be set here in the body: the writer is made from model_, which
    // must be fully built by then.
    model_.setXMLReader(std::make_shared<const QXMLReader>(true, datenart().qXMLRootElementName, false));
    model_.setAdditivPflichtfeld(lokalePflichtfelder());
    model_.getValidierungsSicht().setErlaubteZeichen(erlaubteZeichen());
}

Meta_tavo_ustva_2021& Meta_tavo_ustva_2021::instance() {
    static Meta_tavo_ustva_2021 meta;
    return meta;
}

boost::any Meta_tavo_ustva_2021::getProperty(const std::string& key) {
    const DatenartVZAppDaten& daten = datenart();
    if (key == KEY_Datenart) return daten.datenart;
    if (key == KEY_LangName) return daten.langName;
    // An empty version is answered with an empty boost::any, not with an empty string, so a caller
    // has to test for emptiness before casting.
    if (key == KEY_AppVersion) return daten.appVersion.empty() ? boost::any() : boost::any(daten.appVersion);
    if (key == KEY_Version) return daten.version;
    if (key == KEY_Anwendung) return daten.anwendung;
    if (key == KEY_BranchUrsprung) return daten.branchUrsprung;
    if (key == KEY_VRVersion) return daten.vrVersion;
    if (key == KEY_Dezimaltrenner) return daten.dezimaltrenner;
    if (key == KEY_VZbasiert) return daten.vzBasiert;
    // -1, the value of this data type, comes back as an empty boost::any as well.
    if (key == KEY_MaxAnzahlUSB) return daten.maxAnzahlUSB == -1 ? boost::any() : boost::any(daten.maxAnzahlUSB);
    if (key == KEY_VRServletname) return daten.vrServletname;
    if (key == KEY_VRHostname) return daten.vrHostname;
    if (key == KEY_Feldnamen_Eindeutig) return daten.feldnamenEindeutig;
    if (key == KEY_MitOberflaeche) return daten.mitOberflaeche;
    if (key == KEY_Teilgenerierung) return daten.teilgenerierung;
    if (key == KEY_Jahressteuer) return daten.jahressteuer;
    // The year leaves as the text "2021"; a boost::any_cast to a number type would fail on it.
    if (key == KEY_VZ) return std::to_string(daten.vz);
    throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

}  // namespace tavo_ustva_2021
