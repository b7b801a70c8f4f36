/*
 * Runs getSelectList against a small fake meta model and compares return code, XML text and log
 * lines. The fixture builds the field tree anew for each test; offen then turns single fields into
 * open enumerations, and run asks a fresh service for one path or, with an empty path, for the
 * lists of all fields. The model has to be changed before run, because run is what reads it.
 */
#include "comp/tavoqor2/services/SelectListService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/comp/support/FakeHost.h"
#include "tests/comp/support/FakeValidator.h"

namespace tavo::qor2 {
namespace {

namespace vr = vindelrules_39_0;

constexpr char kHeader[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<TavoGetAuswahlListen xmlns=\"http://tavo.example/TavoXML/1.0/TavoGetAuswahlListen\">\r\n";

// A data type with a container /D holding the field Kz1 and a sub-container /D/S with B and A.
struct SelectList : ::testing::Test {
    fakes::FakeHost host;
    fakes::FakeValidator validator;

    // Addresses of the fields and containers go into the list properties, so the references handed
    // out by the fake have to stay valid while more are added. B is listed before A, so an output
    // with A first cannot come from the order of the model.
    void SetUp() override {
        auto& kz1 = validator.meta.feld("/D/Kz1");
        auto& b = validator.meta.feld("/D/S/B");
        auto& a = validator.meta.feld("/D/S/A");
        auto& sub = validator.meta.container("/D/S");
        sub.werte.werte[vr::KEY_FelderListe] = std::vector<const vr::IMetaFeld*>{&b, &a};
        auto& top = validator.meta.container("/D");
        top.werte.werte[vr::KEY_FelderListe] = std::vector<const vr::IMetaFeld*>{&kz1};
        top.werte.werte[vr::KEY_ContainerListe] = std::vector<const vr::IMetaContainer*>{&sub};
        validator.meta.werte.werte[vr::KEY_ContainerListe] = std::vector<const vr::IMetaContainer*>{&top};
        // Kz1 starts as a plain number field and thus gives no list until a test calls offen for
        // it.
        kz1.werte.werte[vr::KEY_Feldtyp] = std::string("Zahl");
    }
    void offen(const std::string& pfad, std::vector<std::string> werte) {
        // Looks the field up again by its path, so the type written here replaces the one set in
        // SetUp.
        auto& feld = validator.meta.feld(pfad);
        feld.werte.werte[vr::KEY_Feldtyp] = std::string("NichtAbgeschlosseneEnumeration");
        feld.werte.werte[vr::KEY_EnumerationWerte] = std::move(werte);
    }
    std::int32_t run(const std::string& feld, std::string& ausgabe) {
        SelectListService service(validator, nullptr);
        return service.getSelectList(feld, ausgabe);
    }
};

TEST_F(SelectList, ANamedFieldOfAnOpenEnumerationGivesItsList) {
    offen("/D/S/B", {"X", "Y"});
    std::string ausgabe;
    EXPECT_EQ(run("/D/S/B", ausgabe), 0);
    EXPECT_EQ(ausgabe, std::string(kHeader) +
                           "\t<AuswahlListe>\r\n"
                           "\t\t<Feldkennung>/D/S/B</Feldkennung>\r\n"
                           "\t\t<ListenElement>X</ListenElement>\r\n"
                           "\t\t<ListenElement>Y</ListenElement>\r\n"
                           "\t</AuswahlListe>\r\n"
                           "</TavoGetAuswahlListen>");
    EXPECT_TRUE(host.logger.has({2, "{{ Einstieg >>tavo::qor2::SelectListService::getSelectList<<"}));
}

TEST_F(SelectList, AFieldWithoutListOrUnknownToTheModelHasNone) {
    std::string ausgabe;
    EXPECT_EQ(run("/D/Kz1", ausgabe), 610001008);
    EXPECT_EQ(ausgabe, "");
    EXPECT_TRUE(host.logger.has({2, "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden."}));

    // One fixture serves three calls here, so the log still holds the lines of the earlier ones;
    // each check therefore looks for a line of its own.
    EXPECT_EQ(run("/D/Unbekannt", ausgabe), 610001008);
    EXPECT_TRUE(host.logger.has({1, "Keine Informationen zu Feld /D/Unbekannt gefunden."}));
    EXPECT_EQ(run("", ausgabe), 610001008) << "no open enumeration at all";
}

TEST_F(SelectList, AllFieldsAreSortedByIdentifierAndAnEmptyListHoldsOnlyItsName) {
    offen("/D/S/B", {"b"});
    // An enumeration without values still gets its AuswahlListe element, with the Feldkennung and
    // no ListenElement.
    offen("/D/S/A", {});
    std::string ausgabe;
    EXPECT_EQ(run("", ausgabe), 0);
    EXPECT_EQ(ausgabe, std::string(kHeader) +
                           "\t<AuswahlListe>\r\n"
                           "\t\t<Feldkennung>A</Feldkennung>\r\n"
                           "\t</AuswahlListe>\r\n"
                           "\t<AuswahlListe>\r\n"
                           "\t\t<Feldkennung>B</Feldkennung>\r\n"
                           "\t\t<ListenElement>b</ListenElement>\r\n"
                           "\t</AuswahlListe>\r\n"
                           "</TavoGetAuswahlListen>");
}

TEST_F(SelectList, WithoutUniqueNamesFieldsAreNamedByPath) {
    offen("/D/S/A", {"a"});
    // With this flag false the field is named /D/S/A; the tests that leave the key alone get the
    // bare name A.
    validator.meta.werte.werte[vr::KEY_Feldnamen_Eindeutig] = false;
    std::string ausgabe;
    EXPECT_EQ(run("", ausgabe), 0);
    EXPECT_NE(ausgabe.find("<Feldkennung>/D/S/A</Feldkennung>"), std::string::npos) << ausgabe;
}

TEST_F(SelectList, AFieldWithoutIdentifierIsAnInternalErrorAfterTheListsSoFar) {
    offen("/D/Kz1", {"k"});
    // offen was not called for B, yet its missing name ends the run. Kz1 lies directly in /D and
    // is written before the sub-container is reached, so its list is already in ausgabe when the
    // error comes back.
    validator.meta.feld("/D/S/B").werte.werte.erase(vr::KEY_Name);
    std::string ausgabe;
    EXPECT_EQ(run("", ausgabe), 610001032);
    EXPECT_NE(ausgabe.find("<Feldkennung>Kz1</Feldkennung>"), std::string::npos);
    EXPECT_TRUE(host.logger.has({4, "Keine Informationen zu Feld Feldkennung gefunden."}));
}

}  // namespace
}  // namespace tavo::qor2
