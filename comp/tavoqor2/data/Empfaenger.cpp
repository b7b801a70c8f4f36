/*
 * Makes the recipient of a block from its two header texts; trimming happens once, in the
 * constructor, so the type test and the state number both work on trimmed text.
 */
#include "comp/tavoqor2/data/Empfaenger.h"

#include "comp/tavoqor2/data/QORDaten.h"
#include "util/Utf8.h"

namespace tavo::qor2 {

namespace {

constexpr char kFinanzamt[] = "F";

}  // namespace

Empfaenger::Empfaenger(std::string_view empfaenger, std::string_view empfaengerId)
    : text(util::trim(empfaenger)), id(util::trim(empfaengerId)) {}

bool Empfaenger::istFinanzamt() const {
    return id == kFinanzamt;
}

Empfaenger empfaengerOf(const QORDaten& block) {
    return {block.getEmpfaenger(), block.getEmpfaengerId()};
}

}  // namespace tavo::qor2
