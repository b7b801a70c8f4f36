#pragma once

#include <cstdint>
#include <string>

#include "host/api/DataField.h"
#include "host/api/FormatState.h"
#include "host/api/IteratorAttendant.h"

namespace tavo::print2 {

/// The template's main attendant: fills the output variables of each printed field (formatted value,
/// Sachbereich, Kennzahl and its value, the space before the first field of a block) and records the
/// current form, Untersachbereich and Mehrfachzeilenindex as local variables. It never throws: what it
/// misses it logs, and then it writes nothing.
class BasicIteratorAttendant : public IteratorAttendant {
public:
    /// The next field is the first of a block.
    void markiereBlockanfang(FormatState& state) override;
    /// Calls fillContext.
    void processField(FormatState& state, FormatTemplateInstanceAbstract& instance, DataField& field) override;
    /// The form number and the name of the form that the instance renders.
    void exportVordruck(FormatState& state, FormatTemplateInstanceAbstract& instance, std::int32_t formNumber) override;
    void setAktuellerUsb(FormatState& state, std::int32_t untersachbereich) override;
    /// Also makes the next field the first of a block, so that a new line group gets its space.
    void setAktuellerMzi(FormatState& state, std::int32_t mehrfachzeilenindex) override;

    /// The output variables of one field in the local store.
    virtual void fillContext(FormatState& state, FormatTemplateInstanceAbstract& instance, DataField& field);
    /// The field's printed text into `wert` and its Kennzahl value into `kennzahlWert`, by the formatter
    /// of its field format.
    virtual void formatiereFeldwert(FormatState& state, const DataField& field, std::string& wert,
                                    std::string& kennzahlWert);
    /// The text of the legal-form code that the field holds; "Schlüssel unbekannt" for any other value.
    virtual std::string exportBeteiligte(const DataField& field);
    /// The text of the two-digit religion code that the field holds, in the wording of the assessment year;
    /// empty for any other code.
    virtual std::string exportReligion(FormatState& state, const DataField& field,
                                       const std::string& veranlagungszeitraum);
};

}  // namespace tavo::print2
