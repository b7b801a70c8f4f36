/*
 * Checks the field table behind the UStVA 2021 model, both as a whole and through chosen fields.
 * feld() turns a path or unique name into a MetaFeld, and text() reads a string value from it by
 * key. KEY_Validierung plays two parts: asked without parameters it yields a number, asked with a
 * value it runs the field's formal check, where an exception means that the value is refused.
 */
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <string>
#include <vector>

#include "generated/tavo_ustva_2021/Meta_tavo_ustva_2021.h"
#include "vindelrules/core/identifiers/RtExternalIdentifier.h"
#include "vindelrules/model/MetaWert.h"
#include "vindelrules/model/meta/MetaContainer.h"
#include "vindelrules/model/meta/MetaFeld.h"

using namespace vindelrules_39_0;
using tavo_ustva_2021::Meta_tavo_ustva_2021;

namespace {

const MetaDatenartVZApp& model() {
    return Meta_tavo_ustva_2021::instance().getModel();
}

// Throws on an unknown name, so a typo ends the test with that name in the message instead of a
// null dereference.
const MetaFeld& feld(const std::string& name) {
    const MetaFeld* gefunden = model().feld(name);
    if (gefunden == nullptr) throw std::runtime_error("kein Feld " + name);
    return *gefunden;
}

std::string text(const IMetaEntity& objekt, const char* key) {
    return wertAls<std::string>(objekt, key);
}

}  // namespace

TEST(UStVAFelder, EveryFieldIsFoundByPathAndByUniqueNameUnderItsNumber) {
    const auto& felder = model().getFelder();
    ASSERT_EQ(felder.size(), 116u);
    // The internal number doubles as the position in the table, from 0 to 115. The lookups are
    // compared by address, so each way of asking must reach the same object, not an equal copy.
    for (std::size_t nr = 0; nr < felder.size(); ++nr) {
        const MetaFeld& f = *felder[nr];
        EXPECT_EQ(f.getInterneNr(), static_cast<std::int32_t>(nr)) << f.getUniqueName();
        EXPECT_EQ(model().feld(f.getPfad()), &f);
        EXPECT_EQ(model().feld(f.getUniqueName()), &f);
        EXPECT_EQ(model().feldNachNummer(f.getInterneNr()), &f);
    }
    const IMetaFeld* name1 = metaFeld(Meta_tavo_ustva_2021::instance(), "/Anmeldungssteuern/Steuerfall/Berater/Name");
    ASSERT_NE(name1, nullptr);
    // Several fields can be called Name; the suffix in Name_1 makes it unique, while getName()
    // returns the bare name.
    EXPECT_EQ(name1, metaFeld(Meta_tavo_ustva_2021::instance(), "Name_1"));
    EXPECT_EQ(name1->getName(), "Name");
    EXPECT_EQ(wertAls<std::int32_t>(*name1, KEY_Validierung), 8);
}

TEST(UStVAFelder, TheFiveDataSupplierFieldsAreTheOnlyMandatoryOnes) {
    std::vector<std::string> pflicht;
    for (const MetaFeld* f : model().getPflichtFelder()) pflicht.push_back(f->getUniqueName());
    // Each is listed by its table flag and again by its mandatory index list.
    const std::vector<std::string> fuenf{"Erstellungsdatum", "Name_0", "Strasse", "PLZ_0", "Ort_0"};
    std::vector<std::string> zweimal = fuenf;
    zweimal.insert(zweimal.end(), fuenf.begin(), fuenf.end());
    // Vector equality also fixes the order: all five by flag first, then the five again, ten
    // entries in total.
    EXPECT_EQ(pflicht, zweimal);
    // Its lists hold only 0, so the field does not call itself mandatory.
    EXPECT_FALSE(wertAls<bool>(feld("Erstellungsdatum"), KEY_Pflichtfeld));
}

TEST(UStVAFelder, RecordValuesReachTheirKeys) {
    const MetaFeld& transfer = feld("Transferaufgabe");
    EXPECT_EQ(transfer.getPfad(), "/Anmeldungssteuern/ZWP/Transferaufgabe");
    EXPECT_EQ(text(transfer, KEY_EingefuegtKennzeichen), "J");
    const MetaFeld& kz38 = feld("Kz38");
    EXPECT_EQ(text(kz38, KEY_OberflaechenText), "Davon 1/11 = Sondervorauszahlung 2021");
    EXPECT_NE(text(kz38, KEY_DruckText), text(kz38, KEY_OberflaechenText));
    EXPECT_EQ(text(feld("Kz81"), KEY_VordruckZeilennummer), "20");
    EXPECT_EQ(text(feld("Kz81"), KEY_Feldtyp), "GeldBetragOhneCent");
    EXPECT_EQ(text(feld("Land_0"), KEY_DruckText), "Land (falls Anschrift im Ausland)");
    EXPECT_EQ(text(feld("Telefon_0"), KEY_OberflaechenText), "");
    EXPECT_EQ(feld("Kz81").getMaxIndices(), (Indices{1, 1, 1, 1}));
}

TEST(UStVAFelder, KennzahlOfKz81) {
    const MetaFeld& kz81 = feld("Kz81");
    // One index is given for each level of the path, four for Kz81. A 0 in second place or a fifth
    // index matches nothing, and the answer is then an empty text, not an exception.
    EXPECT_EQ(kz81.ermittleSbKz({1, 1, 1, 1}, ""), "11");
    EXPECT_EQ(kz81.ermittleSbKzText({1, 1, 1, 1}, ""), "81");
    EXPECT_EQ(kz81.ermittleSbKzText({1, 0, 1, 1}, ""), "");
    EXPECT_EQ(kz81.ermittleSbKzText({1, 1, 1, 1, 1}, ""), "");
    EXPECT_EQ(feld("Kz09_0").ermittleSbKzText({1, 1, 1, 1}, ""), "9");
    EXPECT_EQ(feld("Name_0").ermittleSbKzText({1, 1, 1}, ""), "");
}

TEST(UStVAFelder, FormalChecksOfSingleValues) {
    struct Fall {
        const char* feld;
        const char* wert;
        bool gueltig;
    };
    // Many rows sit on a border: 13 follows the last month 12, 40 precedes the first quarter 41,
    // the refused AuslandsPLZ_0 is one character longer than the accepted one, and 20210230 has
    // eight digits but names a day that does not exist. Kz81 refuses the cents that Kz83 takes.
    const Fall kFaelle[] = {
        {"Zeitraum", "01", true},
        {"Zeitraum", "44", true},
        {"Zeitraum", "13", false},
        {"Zeitraum", "40", false},
        {"PLZ_1", "12345", true},
        {"PLZ_1", "1234", false},
        {"PLZ_1", "1234a", false},
        {"AuslandsPLZ_0", "AB-12345 XYZW", true},
        {"AuslandsPLZ_0", "AB-12345 XYZWV", false},
        {"Kz09_2", "12345", true},
        {"Kz09_2", "12345*Name*Vorname*0301234*Berlin*Hinweis", true},
        {"Kz09_2", "1234", false},
        {"Kz81", "-1234", true},
        {"Kz81", "12.50", false},
        {"Kz83", "12.50", true},
        {"Kz50", "-5", false},
        {"Jahr_2", "2021", true},
        {"Erstellungsdatum", "20210230", false},
        {"Kz10_1", "1", true},
        {"Kz10_1", "0", false},
    };
    for (const auto& [name, wert, gueltig] : kFaelle) {
        // The value is wrapped as std::string because boost::any keeps the exact type; the bare
        // const char* would be stored as a pointer.
        const std::vector<boost::any> parameter{std::string(wert)};
        if (gueltig) {
            EXPECT_NO_THROW(feld(name).getWertParams(KEY_Validierung, parameter)) << name << " " << wert;
        } else {
            EXPECT_THROW(feld(name).getWertParams(KEY_Validierung, parameter), std::runtime_error)
                << name << " " << wert;
        }
    }
}

TEST(UStVAFelder, PeriodValuesAndTheirLengths) {
    const MetaFeld& zeitraum = feld("Zeitraum");
    // Twelve months and four quarters, 12 + 4 = 16, each two characters long, hence the equal
    // minimum and maximum.
    EXPECT_EQ(wertAls<std::vector<std::string>>(zeitraum, KEY_EnumerationWerte).size(), 16u);
    EXPECT_EQ(wertAls<std::int32_t>(zeitraum, KEY_MinLaenge), 2);
    EXPECT_EQ(wertAls<std::int32_t>(zeitraum, KEY_MaxLaenge), 2);
    // The placeholder $Feld$ is still unreplaced in this answer.
    EXPECT_EQ(text(zeitraum, KEY_Fehlertext),
              "Die im Feld '$Feld$' getätigte Eingabe ist ungültig. Gültige Eingaben sind: 01, 02, 03...12 bei "
              "monatlicher Abgabe, 41, 42, 43, 44 bei vierteljährlicher Abgabe.");
}

TEST(UStVAFelder, TaxNumberIsNotCheckedWithoutReferenceData) {
    // Even x is not refused here: the check neither passes nor throws but returns NICHT_GEPRUEFT.
    const boost::any antwort = feld("Steuernummer_2").getWertParams(KEY_Validierung, {std::string("x")});
    EXPECT_EQ(boost::any_cast<ValidType>(antwort), ValidType::NICHT_GEPRUEFT);
}

TEST(UStVAFelder, EveryFieldAnswersEveryKeyItAccepts) {
    for (const MetaFeld* f : model().getFelder()) {
        for (const std::string& key : f->getSchluessel()) {
            EXPECT_NO_THROW(f->getWert(key)) << f->getUniqueName() << " " << key;
        }
        EXPECT_NO_THROW(f->getWert(KEY_Zusatzpruefung)) << f->getUniqueName();
        EXPECT_FALSE(wertAls<std::string>(*f, KEY_Feldtyp).empty()) << f->getUniqueName();
        // Equal lengths are allowed, as for Zeitraum with 2 and 2.
        EXPECT_GE(wertAls<std::int32_t>(*f, KEY_MaxLaenge), wertAls<std::int32_t>(*f, KEY_MinLaenge))
            << f->getUniqueName();
    }
}
