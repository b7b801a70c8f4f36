/*
 * Ranks the codes as 0, hints, errors, failure and keeps the higher of two.
 */
#include "comp/tavoqor2/pipeline/ResultCodes.h"

namespace tavo::qor2 {

std::int32_t combineResultCodes(std::int32_t soFar, std::int32_t next) {
    switch (soFar) {
        case code::OK:
            return next;
        case code::NUR_HINWEISE:
            return next != code::OK ? next : soFar;
        case code::FEHLER_GEFUNDEN:
            // Errors (610001002) followed by hints (610001003) stay errors; a failure such as
            // 610001017 replaces them.
            return next != code::OK && next != code::NUR_HINWEISE ? next : soFar;
        default:
            return soFar;
    }
}

bool isSuccessCode(std::int32_t resultCode) {
    return resultCode == code::OK || resultCode == code::FEHLER_GEFUNDEN || resultCode == code::NUR_HINWEISE;
}

}  // namespace tavo::qor2
