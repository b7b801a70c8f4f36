/*
 * Keeps the generated rule validator as a function-local static and hands it out by its interface.
 */
#include "comp/ustva/UStVAValidator.h"

#include "generated/tavo_ustva_2021/VRValidator_tavo_ustva_2021.h"

namespace tavo::ustva {

const vindelrules_39_0::IVRValidator& getValidator() {
    static const tavo_ustva_2021::VRValidator_tavo_ustva_2021 validator;
    return validator;
}

}  // namespace tavo::ustva
