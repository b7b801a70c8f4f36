// The print data view over a block of UStVA: values, identifier texts and the meta attributes of fields.
#include "comp/tavoqor2/print/PrintDaten.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "comp/tavoqor2/data/QORIdentifier.h"
#include "comp/ustva/UStVAValidator.h"
#include "tests/comp/support/FakeHost.h"
#include "tests/comp/support/FakeHostDefinitionen.h"
#include "tests/comp/support/FakeRequest.h"

namespace tavo::qor2 {
namespace {

namespace iface = plugin2::iface;

constexpr char kVoranmeldung[] = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung";

std::string feld(const std::string& name) {
    return kVoranmeldung + ("/" + name);
}

struct UStVAView : ::testing::Test {
    fakes::FakeHost host;
    fakes::FakeTransferDaten transferDaten;
    fakes::FakeHostDefinitionen definitionen;
    QORDaten block{"/Vindel/DatenTeil/Nutzdatenblock[1]/Nutzdaten"};

    void SetUp() override {
        block.setNutzdatenTicket("T1");
        block.setWert(QORIdentifier(feld("Kz81"), {1, 1, 1, 1}), "12000");
        block.setWert(QORIdentifier(feld("Jahr"), {1, 1, 1, 1}), "2021");
        block.setWert(QORIdentifier("/Anmeldungssteuern/Erstellungsdatum", {1, 1}), "20210408");
    }
    PrintDaten view() {
        return PrintDaten(block, 1, 2, &ustva::getValidator(), &transferDaten, "u_T1.pdf", &definitionen);
    }
};

// UStVA has no group with an index field, so the view leaves the block as it is.
TEST_F(UStVAView, TheBlockStaysUnchangedAndAnswersItsValues) {
    const QORDaten before = block;
    PrintDaten daten = view();
    EXPECT_TRUE(block == before);

    const QORIdentifier kz81(feld("Kz81"), {1, 1, 1, 1});
    EXPECT_EQ(daten.getWert(kz81), "12000");
    EXPECT_EQ(daten.getWert(QORIdentifier(feld("Kz81"), {1, 1, 1, 2})), "");
    EXPECT_EQ(daten.toString(kz81),
              "/Vindel/DatenTeil/Nutzdatenblock[1]/Nutzdaten/Anmeldungssteuern[1]/Steuerfall[1]/"
              "Umsatzsteuervoranmeldung[1]/Kz81[1]");
    EXPECT_EQ(daten.getIdentifierName(kz81), feld("Kz81"));
    EXPECT_EQ(daten.getIndex(), 1);
    EXPECT_EQ(daten.getAnzahl(), 2);
    EXPECT_EQ(daten.getPdfDateiname(), "u_T1.pdf");
    EXPECT_EQ(daten.getTransferDaten(), &transferDaten);
    EXPECT_EQ(daten.getDruckParameter(), &definitionen);
    EXPECT_EQ(daten.getNutzdatenblock().getNutzdatenTicket(), "T1");
    EXPECT_FALSE(daten.isFeldnamenEindeutig());
    EXPECT_FALSE(daten.isSonderfall());

    std::size_t count = 0;
    for (auto it = daten.createIterator(); it->hasNext(); it->next()) ++count;
    EXPECT_EQ(count, 3U);
}

// An engine may hand back identifiers of its own; they name the block's values all the same.
TEST_F(UStVAView, AnIdentifierOfTheEngineNamesTheSameValue) {
    struct EngineIdentifier : iface::IPrintIdentifier {
        const std::string& getName() const override { return name; }
        const std::vector<std::int32_t>& getIndices() const override { return indices; }
        std::int32_t getNumber() const override { return -2; }
        const std::string& getContext() const override { return context; }
        std::string name = feld("Kz81"), context = "DEFAULT";
        std::vector<std::int32_t> indices{1, 1, 1, 1};
    };
    const EngineIdentifier kz81;
    PrintDaten daten = view();
    EXPECT_EQ(daten.getWert(kz81), "12000");
    EXPECT_EQ(daten.getSbKzText(kz81), "81");
    EXPECT_EQ(daten.toString(kz81),
              "/Vindel/DatenTeil/Nutzdatenblock[1]/Nutzdaten/Anmeldungssteuern[1]/Steuerfall[1]/"
              "Umsatzsteuervoranmeldung[1]/Kz81[1]");
}

TEST_F(UStVAView, FindWertLooksUpTheNameWithOneIndexPerPart) {
    PrintDaten daten = view();
    std::shared_ptr<iface::IPrintDatenIterator> position;
    ASSERT_TRUE(daten.findWert(feld("Kz81"), position));
    EXPECT_EQ(position->getIdentifier().getName(), feld("Kz81"));
    EXPECT_EQ(position->getIdentifier().getIndices(), (std::vector<std::int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(position->getWert(), "12000");
    EXPECT_TRUE(daten.hasWert(feld("Kz81")));

    const std::shared_ptr<iface::IPrintDatenIterator> before = position;
    for (const std::string& absent : {feld("Kz83"), std::string("Kz81")}) {
        EXPECT_FALSE(daten.findWert(absent, position)) << absent;
        EXPECT_EQ(position, before);
        EXPECT_FALSE(daten.hasWert(absent)) << absent;
    }
    std::string pfad = "unchanged";
    EXPECT_FALSE(daten.getFeldname("Kz81", pfad));
    EXPECT_EQ(pfad, "unchanged");
}

// The printed Kennzahl is the field's number on the form, not its Sachbereich.
TEST_F(UStVAView, KennzahlAndSachbereichUntilTheyAreSwitchedOff) {
    PrintDaten daten = view();
    const QORIdentifier kz81(feld("Kz81"), {1, 1, 1, 1});
    EXPECT_EQ(daten.getSbKzText(kz81), "81");
    EXPECT_EQ(daten.getSbKz(kz81), "11");
    daten.setSbKzAus(true);
    EXPECT_EQ(daten.getSbKzText(kz81), "");
    EXPECT_EQ(daten.getSbKz(kz81), "");
    daten.setSbKzAus(false);
    EXPECT_EQ(daten.getSbKzText(kz81), "81");
}

TEST_F(UStVAView, MetaAttributesOfKnownAndUnknownFields) {
    PrintDaten daten = view();
    const QORIdentifier kz83(feld("Kz83"), {1, 1, 1, 1});
    EXPECT_EQ(daten.getFeldtyp(kz83), "GeldBetragMitCent");
    EXPECT_EQ(daten.getNachkommastellen(kz83), 2);
    EXPECT_EQ(daten.getFormat(QORIdentifier(feld("Jahr"), {1, 1, 1, 1})), "JJJJ");
    EXPECT_TRUE(host.logger.at(iface::LOG_WARNING).empty());

    const QORIdentifier unknown(feld("Kz999"), {1, 1, 1, 1});
    EXPECT_EQ(daten.getFeldtyp(unknown), "");
    EXPECT_EQ(daten.getSbKzText(unknown), "");
    EXPECT_EQ(daten.getSonderdruck(unknown), "");
    EXPECT_EQ(daten.getFormat(unknown), "");
    EXPECT_EQ(daten.getNachkommastellen(unknown), 0);
    EXPECT_FALSE(daten.isErsteSeiteFeld(unknown));
    EXPECT_EQ(daten.getEnumerationText(feld("Kz999"), "7"), "7");
    const std::string warning = "Meta-Informationen zum Feld " + feld("Kz999") + " nicht gefunden";
    EXPECT_EQ(host.logger.at(iface::LOG_WARNING), std::vector<std::string>(7, warning));
}

TEST(ViewWithoutValidator, KnowsNoFieldAndLeavesTheBlock) {
    fakes::FakeHost host;
    QORDaten block;
    block.setWert(QORIdentifier(feld("Kz81"), {1, 1, 1, 1}), "12000");
    const QORDaten before = block;
    PrintDaten daten(block, 0, 1, nullptr, nullptr, "u.pdf", nullptr);
    EXPECT_TRUE(block == before);
    EXPECT_EQ(daten.getSbKzText(QORIdentifier(feld("Kz81"), {1, 1, 1, 1})), "");
    EXPECT_FALSE(daten.isFeldnamenEindeutig());
    EXPECT_TRUE(daten.hasWert(feld("Kz81")));
}

}  // namespace
}  // namespace tavo::qor2
