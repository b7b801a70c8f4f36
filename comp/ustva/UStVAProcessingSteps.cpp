/*
 * Assembles the chain of steps for one submission. The assessment year from the validator's meta
 * model shapes the checks made per payload block; the data type shapes the frame around them,
 * namely how several blocks are treated and which recipient is set at the end. The per-block steps
 * are wrapped in one loop step, so the outer chain holds them as a single member. The order of the
 * add calls is the order of the pipeline and matters.
 */
#include "comp/ustva/UStVAProcessingSteps.h"

#include <string>

#include "comp/tavoqor2/checks/ListChecks.h"
#include "comp/tavoqor2/checks/Sammeldaten.h"
#include "comp/tavoqor2/data/QORDaten.h"
#include "comp/tavoqor2/pipeline/LoopNutzdaten.h"
#include "comp/tavoqor2/pipeline/ResultCodes.h"
#include "comp/tavoqor2/steps/Anreichern.h"
#include "comp/tavoqor2/steps/BlockChecks.h"
#include "comp/tavoqor2/validation/QorValidator.h"
#include "host/api/ITransferDaten.h"
#include "util/NumberText.h"
#include "vindelrules/core/IVRValidator.h"
#include "vindelrules/model/MetaWert.h"

namespace tavo::ustva {

namespace {

using qor2::QORDaten;
using qor2::QORIdentifier;

constexpr char kDueZwp[] = "UStVADueZWP";
// From this year on the payload version is the bare year, before it the year followed by "01".
constexpr int kJahrOhneMonat = 2021;
constexpr std::int32_t kFehlerVersion = 170;
constexpr std::int32_t kFehlerArt = 150;

// The container elements of the three kinds of return. Each gets its own tax number check and its
// own Kz09 step, so a kind added here receives both.
constexpr const char* kFaelle[] = {"Umsatzsteuervoranmeldung", "Dauerfristverlaengerung",
                                   "Umsatzsteuersondervorauszahlung"};

// Builds the path of a field inside one kind of return, for instance
// "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz09". The path has four parts, and the
// four indices of 1 go with them.
QORIdentifier feldDesFalls(const char* fall, const char* feld) {
    return QORIdentifier(std::string("/Anmeldungssteuern/Steuerfall/") + fall + "/" + feld,
                         QORIdentifier::Indices{1, 1, 1, 1});
}

std::unique_ptr<qor2::NutzdatenProcessingSteps> blockSteps(const vindelrules_39_0::IVRValidator& validator) {
    const vindelrules_39_0::IMetaDatenartVZApp& meta = *validator.getMeta();
    const std::string jahr = util::digitsOnly(vindelrules_39_0::wertAls<std::string>(meta, vindelrules_39_0::KEY_VZ));
    // A year text "2021" makes this true and the expected version "2021"; "2020" makes it false,
    // which expects "202001" and adds the check of the art attribute.
    const bool nurJahr = std::stoi(jahr) >= kJahrOhneMonat;

    auto steps = std::make_unique<qor2::NutzdatenProcessingSteps>();
    if (nurJahr) {
        steps->add(std::make_unique<qor2::CheckContent>(
            "nutzdatenVersion", &QORDaten::getNutzdatenVersion, jahr, kFehlerVersion,
            "Element Anmeldungssteuern Attribut version: gueltige Notation: yyyy. Das Jahr yyyy muss der "
            "Jahresangabe im Steuerfallabschnitt entsprechen."));
    } else {
        steps->add(std::make_unique<qor2::CheckContent>(
            "nutzdatenVersion", &QORDaten::getNutzdatenVersion, jahr + "01", kFehlerVersion,
            "Element Anmeldungssteuern Attribut version: gueltige Notation: yyyy01. Das Jahr yyyy muss der "
            "Jahresangabe im Steuerfallabschnitt entsprechen."));
        steps->add(std::make_unique<qor2::CheckContent>(
            "nutzdatenArt", &QORDaten::getNutzdatenArt,
            vindelrules_39_0::wertAls<std::string>(meta, vindelrules_39_0::KEY_Datenart), kFehlerArt,
            "Die im Attribut 'art' des Elements 'Anmeldungssteuern' angegebene Anmeldesteuerart passt nicht zur "
            "Datenart im Transferheader."));
    }
    steps->add(std::make_unique<qor2::CheckContent>("EmpfaengerId", &QORDaten::getEmpfaengerId, "F",
                                                    qor2::code::EMPFAENGER_NICHT_FINANZAMT));
    for (const char* fall : kFaelle) steps->add(std::make_unique<qor2::CheckStNr>(feldDesFalls(fall, "Steuernummer")));
    steps->add(std::make_unique<qor2::CheckEingefuegtKennzeichen>(meta));
    // The false selects the mode that is not for declaration data. The step precedes the Kz09
    // steps, so the rules judge the block before that enrichment.
    steps->add(std::make_unique<qor2::QorValidator>(validator, false));
    for (const char* fall : kFaelle)
        steps->add(std::make_unique<qor2::AnreichernKennzahl09>(feldDesFalls(fall, "Kz09")));
    return steps;
}

}  // namespace

// The chain is named after the data type: "UStVA" gives "UStVA-Verarbeitung".
UStVAProcessingSteps::UStVAProcessingSteps(const vindelrules_39_0::IVRValidator& validator, const std::string& datenart)
    : steps_(std::make_unique<qor2::ProcessingSteps>(datenart + "-Verarbeitung")) {
    // An exact, case-sensitive match; every other data type takes the branch that admits
    // collective data.
    const bool dueZwp = datenart == kDueZwp;
    // The per-block steps are built first: a meta model that cannot give the year stops before any step.
    auto perBlock = blockSteps(validator);

    steps_->add(std::make_unique<qor2::CheckNutzdatenTickets>());
    steps_->add(std::make_unique<qor2::CheckPrintWriteAccess>());
    if (dueZwp) {
        steps_->add(std::make_unique<qor2::NoSammeldatenAllowed>());
    } else {
        // Several blocks may come together here, but they are compared for federal state and
        // header version, each comparison carrying its own result code for a mismatch.
        auto comparisons = std::make_unique<qor2::NutzdatenComparisons>("UStVA-Sammeldaten-Vergleich");
        comparisons->add(std::make_unique<qor2::CompareBundesland>(qor2::code::BUNDESLAND_UNEINHEITLICH));
        comparisons->add(std::make_unique<qor2::CompareContent>("NutzdatenHeader/@version", &QORDaten::getVersion,
                                                                qor2::code::HEADERVERSION_UNEINHEITLICH));
        steps_->add(std::make_unique<qor2::CheckSammeldaten>(std::move(comparisons)));
    }
    // Ownership of the prepared steps moves into the loop step; perBlock is null from here on.
    steps_->add(std::make_unique<qor2::LoopNutzdaten>(std::move(perBlock)));
    // The recipient follows the block loop. This data type gets the fixed values "L" and "OP"
    // through the two setters; the others leave the recipient to a step of its own.
    if (dueZwp) {
        steps_->add(
            std::make_unique<qor2::AnreichernControlData>(&plugin2::iface::ITransferDaten::setEmpfaengerId, "L"));
        steps_->add(
            std::make_unique<qor2::AnreichernControlData>(&plugin2::iface::ITransferDaten::setEmpfaenger, "OP"));
    } else {
        steps_->add(std::make_unique<qor2::AnreichernEmpfaenger>());
    }
}

}  // namespace tavo::ustva
