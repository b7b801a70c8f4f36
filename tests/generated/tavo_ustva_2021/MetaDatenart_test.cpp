/*
 * Pins what the UStVA 2021 metadata singleton answers to its callers. Values are asked for by key
 * and unpacked into the exact type expected, either through the instance or through the static
 * getProperty. Questions about groups, field names and legal characters go to the validation view
 * of the singleton's model instead. The tests share that one object but only read from it, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <set>
#include <string>
#include <vector>

#include "generated/tavo_ustva_2021/Meta_tavo_ustva_2021.h"
#include "vindelrules/core/identifiers/RtExternalIdentifier.h"
#include "vindelrules/model/MetaWert.h"
#include "vindelrules/model/meta/MetaLokalePflichtInfo.h"
#include "vindelrules/xml/IXMLReader.h"
#include "vindelrules/xml/IXMLWriter.h"

using namespace vindelrules_39_0;
using tavo_ustva_2021::Meta_tavo_ustva_2021;

namespace {

const IMetaDatenartVZApp& meta() {
    return Meta_tavo_ustva_2021::instance();
}
// Passes on a reference, so the tests rely on the view living as long as the model it comes from.
const IMetaDataValidierung& sicht() {
    return Meta_tavo_ustva_2021::instance().getModel().getValidierungsSicht();
}

}  // namespace

TEST(UStVADatenart, Properties) {
    EXPECT_EQ(meta().getName(), "tavo_UStVA_2021_39.0.0");
    EXPECT_EQ(wertAls<std::string>(meta(), KEY_VZ), "2021");
    // These two keys are accepted but carry no value: the answer is empty instead of an exception.
    EXPECT_TRUE(meta().getWert(KEY_AppVersion).empty());
    EXPECT_TRUE(meta().getWert(KEY_MaxAnzahlUSB).empty());
    EXPECT_TRUE(wertAls<bool>(meta(), KEY_qXMLRootGroupLevelAsRoot));
    EXPECT_FALSE(wertAls<bool>(meta(), KEY_Feldnamen_Eindeutig));
    EXPECT_EQ(wertAls<char>(meta(), KEY_Dezimaltrenner), '.');
    EXPECT_EQ(wertAls<std::string>(meta(), KEY_DVLNamespace), "http://tavo.example/vindel/vindelanmeldung/ustva/v2021");
    EXPECT_EQ(wertAls<std::string>(meta(), KEY_AnhaengeNamespace), "http://tavo.example/vindel/anhaenge/simple/v1");
    // A ptime built from a date alone stands at midnight, so the expected value is 2021-01-01
    // 00:00:00.
    EXPECT_EQ(wertAls<boost::posix_time::ptime>(meta(), KEY_VZFuerDatumsErgaenzung),
              boost::posix_time::ptime(boost::gregorian::date(2021, 1, 1)));
    EXPECT_TRUE(wertAls<std::vector<MetaLokalePflichtInfo>>(meta(), KEY_AdditivPflichtfeld).empty());
    EXPECT_NE(wertAls<const IXMLReader*>(meta(), KEY_XMLReader), nullptr);
    EXPECT_NE(wertAls<const IXMLWriter*>(meta(), KEY_XMLWriter), nullptr);
    // any_cast matches the stored type exactly; a value held as const char* would throw here.
    EXPECT_EQ(boost::any_cast<std::string>(meta().getWertParams(KEY_Datenart, {})), "UStVA");

    const auto& schluessel = meta().getSchluessel();
    EXPECT_EQ(schluessel.size(), 38u);
    // These keys must not be offered; TransferKeysAreRefused shows two of them throwing when asked
    // for anyway.
    for (const char* key : {KEY_QuellDatenarten, KEY_ZielDatenart, KEY_ZuordnungEinfuelldaten,
                            KEY_ZuordnungReferenzierteQuellfelder, KEY_ZuordnungBenoetigteZielFelder}) {
        EXPECT_FALSE(schluessel.contains(key)) << key;
    }
}

TEST(UStVADatenart, GetPropertyAnswersWithoutTheModel) {
    EXPECT_EQ(boost::any_cast<std::string>(Meta_tavo_ustva_2021::getProperty(KEY_VZ)), "2021");
    EXPECT_EQ(boost::any_cast<std::string>(Meta_tavo_ustva_2021::getProperty(KEY_BranchUrsprung)), "");
    EXPECT_EQ(boost::any_cast<std::string>(Meta_tavo_ustva_2021::getProperty(KEY_Version)), "1.4");
    EXPECT_EQ(boost::any_cast<char>(Meta_tavo_ustva_2021::getProperty(KEY_Dezimaltrenner)), '.');
    EXPECT_TRUE(boost::any_cast<bool>(Meta_tavo_ustva_2021::getProperty(KEY_VZbasiert)));
    EXPECT_TRUE(Meta_tavo_ustva_2021::getProperty(KEY_AppVersion).empty());
    EXPECT_TRUE(Meta_tavo_ustva_2021::getProperty(KEY_MaxAnzahlUSB).empty());
    // A try block instead of EXPECT_THROW, because the message is compared too. FAIL() ends the
    // test if nothing is thrown. The instance does answer KEY_DVLNamespace, so this key separates
    // the two ways of asking.
    try {
        Meta_tavo_ustva_2021::getProperty(KEY_DVLNamespace);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Der Schlüssel wird nicht unterstützt!");
    }
}

TEST(UStVADatenart, TenGroupsUnderOneRoot) {
    const auto& wurzeln = wertAls<std::vector<const IMetaContainer*>>(meta(), KEY_ContainerListe);
    // front() on an empty vector is undefined, so the test must stop here if there is no root.
    ASSERT_EQ(wurzeln.size(), 1u);
    EXPECT_EQ(wertAls<std::string>(*wurzeln.front(), KEY_PfadName), "/Anmeldungssteuern");
    // Fields appear under their unique name, subgroups under their full path.
    EXPECT_EQ(sicht().getFeldnamen("/Anmeldungssteuern"),
              (std::set<std::string>{"Erstellungsdatum", "/Anmeldungssteuern/DatenLieferant",
                                     "/Anmeldungssteuern/Steuerfall", "/Anmeldungssteuern/ZWP"}));
    EXPECT_EQ(sicht().getUnterContainer("/Anmeldungssteuern/Steuerfall").size(), 6u);
    EXPECT_EQ(sicht().getFelderDesContainers("/Anmeldungssteuern/ZWP"), (std::set<std::string>{"Transferaufgabe"}));
    // Counts the root as 1, then each child group plus its own children: 1 + (1 + 0) + (1 + 6) +
    // (1 + 0) = 10. Groups nested deeper than that would not be counted.
    std::size_t gruppen = 1;
    for (const std::string& pfad : sicht().getUnterContainer("/Anmeldungssteuern")) {
        gruppen += 1 + sicht().getUnterContainer(pfad).size();
    }
    EXPECT_EQ(gruppen, 10u);
}

TEST(UStVADatenart, ValidationView) {
    EXPECT_EQ(sicht().getVZJahr(), 2021);
    EXPECT_FALSE(sicht().istLomp());
    EXPECT_EQ(sicht().getDezimaltrenner(), '.');
    EXPECT_EQ(sicht().getMaxUSB("Kz81"), NUMBER_NONE);
    EXPECT_EQ(sicht().getMaxUSB("/Anmeldungssteuern/Steuerfall"), NUMBER_NONE);
    // A group path comes back unchanged, a field path becomes the field's unique name, and an
    // unknown path throws.
    EXPECT_EQ(sicht().getFeldname("/Anmeldungssteuern/Steuerfall"), "/Anmeldungssteuern/Steuerfall");
    EXPECT_EQ(sicht().getFeldname("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81"), "Kz81");
    EXPECT_THROW(sicht().getFeldname("/Anmeldungssteuern/Fehlt"), std::invalid_argument);
    EXPECT_TRUE(sicht().getReferenzierteFelder("UStVA_Kz35_36_Gemeinsam").empty());
}

TEST(UStVADatenart, LegalCharacters) {
    const ErlaubteZeichen& zeichen = sicht().getErlaubteZeichen();
    EXPECT_EQ(zeichen.size(), 188u);
    for (const char16_t c : {u'\n', u'\r', u' ', u'~', u'\u00A1', u'\u00FF', u'\u0152', u'\u20AC'}) {
        EXPECT_TRUE(zeichen.contains(c)) << static_cast<int>(c);
    }
    // U+007F, U+00A0 and U+0100 lie directly beside accepted characters, while U+00A4 and U+00B4
    // are gaps inside the accepted Latin-1 range.
    for (const char16_t c : {u'\t', u'\u007F', u'\u00A0', u'\u00A4', u'\u00B4', u'\u0100'}) {
        EXPECT_FALSE(zeichen.contains(c)) << static_cast<int>(c);
    }
}

TEST(UStVADatenart, MandatoryFieldsOfTheReturn) {
    const RtExternalIdentifier kz81("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81", Indices{1, 1, 1, 1},
                                    NUMBER_NONE);
    const RtExternalIdentifier kz83("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz83", Indices{1, 1, 1, 1},
                                    NUMBER_NONE);
    const boost::any antwort = meta().getWertParams(KEY_PflichtFelder, {IdentifierSet{&kz81, &kz83}});
    // The reference points into antwort, so the answer needs a name; a temporary would be gone
    // after this statement.
    const auto& pflicht = boost::any_cast<const std::vector<RtExternalIdentifier>&>(antwort);
    std::set<std::string> pfade;
    for (const RtExternalIdentifier& id : pflicht) {
        pfade.insert(id.getName());
        EXPECT_EQ(id.getIndices().front(), 1);
        EXPECT_EQ(id.getNumber(), NUMBER_NONE);
    }
    EXPECT_EQ(pfade, (std::set<std::string>{
                         "/Anmeldungssteuern/Erstellungsdatum", "/Anmeldungssteuern/DatenLieferant/Name",
                         "/Anmeldungssteuern/DatenLieferant/Strasse", "/Anmeldungssteuern/DatenLieferant/PLZ",
                         "/Anmeldungssteuern/DatenLieferant/Ort"}));
    // The set above would hide duplicates; the size shows that each of the five paths is listed
    // once.
    EXPECT_EQ(pflicht.size(), 5u);
}

TEST(UStVADatenart, TransferKeysAreRefused) {
    EXPECT_THROW(meta().getWert(KEY_ZuordnungReferenzierteQuellfelder), std::runtime_error);
    EXPECT_THROW(meta().getWertParams(KEY_ZuordnungEinfuelldaten, {}), std::runtime_error);
}
