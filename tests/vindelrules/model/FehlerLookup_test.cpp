/*
 * Checks where error texts come from and how their markers are filled. Texts are found by number,
 * or by a key and a code for special field types; a flag selects a second wording, which falls
 * back to the default where there is none. The lookup returns templates, and the substitute
 * functions then put in the field name and value from a context.
 */
#include "vindelrules/model/FehlerLookup.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "vindelrules/core/identifiers/RtExternalIdentifier.h"
#include "vindelrules/model/DatenImpl.h"
#include "vindelrules/model/FormatCheckContext.h"

using namespace vindelrules_39_0;

namespace {

// Gives the text of a runtime_error, or an empty string when nothing is thrown, which matches none
// of the messages expected below.
template <class Aufruf>
std::string meldungVon(Aufruf aufruf) {
    try {
        aufruf();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(FehlerLookup, MessagesByNumber) {
    const DefaultFehlerLookup lookup;
    // Number 0 is accepted and has an empty text; 1 and 85 have real texts, while 86 and -1 throw.
    EXPECT_EQ(lookup.getFehlerText(0), "");
    EXPECT_EQ(lookup.getFehlerText(1), "Das Feld '$<fieldName>$' darf nur einen ganzzahligen Wert enthalten.");
    EXPECT_EQ(lookup.getFehlerText(85), "Das Feld '$Feld$' enthält einen ungültigen Wert.");
    EXPECT_EQ(meldungVon([&] { lookup.getFehlerText(86); }), "Unbekannte fehlerId '86'\n");
    EXPECT_EQ(meldungVon([&] { lookup.getFehlerText(-1); }), "Unbekannte fehlerId '-1'\n");
}

TEST(FehlerLookup, VerifierTextsByKeyAndCode) {
    const DefaultFehlerLookup lookup;
    EXPECT_EQ(lookup.getFeldtypText("ungueltigeIBAN", 0), "");
    // With code 0 an unknown key gives an empty text; the same key throws below once the code is
    // 1.
    EXPECT_EQ(lookup.getFeldtypText("gibtEsNicht", 0), "");
    EXPECT_EQ(lookup.getFeldtypText("ungueltigeSteuernummer", 1003),
              "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.");
    EXPECT_EQ(lookup.getFeldtypText("ungueltigeDeutscheUStIDNr", 1103),
              lookup.getFeldtypText("ungueltigeUStIDNr", 905));
    EXPECT_EQ(lookup.getFeldtypText("ungueltigeRegistrierungsnummer", 1304),
              lookup.getFeldtypText("ungueltigeRegistrierungsnummer", 1303));
    EXPECT_EQ(meldungVon([&] { lookup.getFeldtypText("ungueltigeIBAN", 605); }),
              "Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n");
    EXPECT_EQ(meldungVon([&] { lookup.getFeldtypText("gibtEsNicht", 1); }),
              "Unbekannte Kombination aus errorKey 'gibtEsNicht' und fehlerId '1'\n");
}

TEST(FehlerLookup, PrefilledReturnTextsFallBackToTheDefaults) {
    EXPECT_EQ(lookupFormatErrorText(7, true),
              "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte dürfen keine Vorzeichen enthalten.");
    EXPECT_EQ(lookupFormatErrorText(7, false),
              "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden.");
    // Number 6 shows the fallback: the flag makes no difference to its text.
    EXPECT_EQ(lookupFormatErrorText(6, true), lookupFormatErrorText(6, false));
    EXPECT_EQ(lookupFormatErrorText(44, true),
              "Der im Feld '$<fieldName>$' enthaltene Wert muss größer oder gleich <minValue> sein.");
    EXPECT_EQ(lookupPredefinedTypeErrorText("ungueltigeBundessteuernummer", 301, true),
              "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig.");
    EXPECT_EQ(lookupPredefinedTypeErrorText("ungueltigeBundessteuernummer", 301, false),
              "Feld '$<fieldName>$': Sie haben eine ungültige Bundessteuernummer angegeben.");
    EXPECT_EQ(lookupPredefinedTypeErrorText("ungueltigeBIC", 101, true),
              lookupPredefinedTypeErrorText("ungueltigeBIC", 101, false));
}

TEST(FehlerLookup, FieldNameAndValueMarkers) {
    const RtExternalIdentifier feld("A/B", {1, 1}, NUMBER_NONE);
    DatenImpl daten;
    // The context takes the addresses of the field and the data, so both must outlive it. The
    // value contains a field marker, which the last check relies on.
    FormatCheckContext kontext{.wert = "x$Feld$y", .feld = &feld, .daten = &daten};

    // Only the field name is filled in: the dollar signs around it stay, and <minLength> is left
    // as it is.
    const std::string mitName = substituteFieldName(lookupFormatErrorText(46, false), kontext);
    EXPECT_EQ(mitName, "Das Feld '$/[]/A[1]/B[1]$' muss mindestens <minLength> Zeichen enthalten.");

    // The value goes in first, so a marker inside the value is replaced as well.
    EXPECT_EQ(substituteFieldValueMarkers("'$Feld.Wert$' in $Feld$", kontext),
              "'x$/[]/A[1]/B[1]$y' in $/[]/A[1]/B[1]$");
}
