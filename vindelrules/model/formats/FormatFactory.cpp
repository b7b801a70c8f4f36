/*
 * Turns a kind number and an untyped record into the matching format object. The kind is checked
 * before the record, and the switch then fixes both the format class and the layout by which the
 * record is read.
 */
#include "vindelrules/model/formats/FormatFactory.h"

#include <stdexcept>
#include <string>

#include "vindelrules/model/formats/FormatDefinitionDatum.h"
#include "vindelrules/model/formats/FormatDefinitionJa.h"
#include "vindelrules/model/formats/FormatDefinitionString.h"
#include "vindelrules/model/formats/FormatDefinitionVordefiniert.h"
#include "vindelrules/model/formats/FormatDefinitionZahl.h"

namespace vindelrules_39_0 {

namespace {

template <class Format, class Record>
std::unique_ptr<IFormatDefinition> baue(const void* record) {
    // The cast is unchecked: a record of another layout would be misread without an error, so each
    // case below must name the layout that belongs to its kind.
    return std::make_unique<Format>(*static_cast<const Record*>(record));
}

}  // namespace

std::unique_ptr<IFormatDefinition> createFormatDefinition(std::int32_t art, const void* record) {
    // Tested first, so an unknown kind gives null even when the record is null too.
    if (art < FormatRecordArt::kZahl || art > FormatRecordArt::kNichtAbgeschlosseneEnumeration) return nullptr;
    if (record == nullptr) {
        throw std::runtime_error("Formatdefinition der Art " + std::to_string(art) + " ohne Formatdaten");
    }
    switch (art) {
        case FormatRecordArt::kZahl:
            return baue<FormatDefinitionZahl, FormatDatenZahl>(record);
        case FormatRecordArt::kString:
            return baue<FormatDefinitionString, FormatDatenString>(record);
        case FormatRecordArt::kDatum:
            return baue<FormatDefinitionDatum, FormatDatenDatum>(record);
        case FormatRecordArt::kDatumBereich:
            return baue<FormatDefinitionDatumBereich, FormatDatenDatumBereich>(record);
        case FormatRecordArt::kJa:
            return baue<FormatDefinitionJa, FormatDatenJa>(record);
        case FormatRecordArt::kJaNein:
            return baue<FormatDefinitionJaNein, FormatDatenJaNein>(record);
        case FormatRecordArt::kVordefiniert:
            return baue<FormatDefinitionVordefiniert, FormatDatenVordefiniert>(record);
        case FormatRecordArt::kEnumeration:
            // Enumerations share the class for strings; the record type passed on selects how it
            // is constructed.
            return baue<FormatDefinitionString, FormatDatenEnumeration>(record);
        // Only kind 8 gets here because of the range check. A new kind needs a higher bound and
        // its own case, or its record would be read with this layout.
        default:
            return baue<FormatDefinitionString, FormatDatenNichtAbgeschlosseneEnumeration>(record);
    }
}

}  // namespace vindelrules_39_0
