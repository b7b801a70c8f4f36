#pragma once

#include "vindelrules/model/formats/FormatDaten.h"
#include "vindelrules/model/formats/FormatFactory.h"
#include "vindelrules/model/meta/MetaDaten.h"

namespace vindelrules_39_0 {

// A format record together with the kind number under which the format factory reads it, so that a table
// names a field's format by its record alone and kind and layout cannot disagree.

constexpr FormatVerweis formatVon(const FormatDatenZahl& daten) {
    return {FormatRecordArt::kZahl, &daten};
}
constexpr FormatVerweis formatVon(const FormatDatenString& daten) {
    return {FormatRecordArt::kString, &daten};
}
constexpr FormatVerweis formatVon(const FormatDatenDatum& daten) {
    return {FormatRecordArt::kDatum, &daten};
}
constexpr FormatVerweis formatVon(const FormatDatenDatumBereich& daten) {
    return {FormatRecordArt::kDatumBereich, &daten};
}
constexpr FormatVerweis formatVon(const FormatDatenJa& daten) {
    return {FormatRecordArt::kJa, &daten};
}
constexpr FormatVerweis formatVon(const FormatDatenJaNein& daten) {
    return {FormatRecordArt::kJaNein, &daten};
}
constexpr FormatVerweis formatVon(const FormatDatenVordefiniert& daten) {
    return {FormatRecordArt::kVordefiniert, &daten};
}
constexpr FormatVerweis formatVon(const FormatDatenEnumeration& daten) {
    return {FormatRecordArt::kEnumeration, &daten};
}
constexpr FormatVerweis formatVon(const FormatDatenNichtAbgeschlosseneEnumeration& daten) {
    return {FormatRecordArt::kNichtAbgeschlosseneEnumeration, &daten};
}

}  // namespace vindelrules_39_0
