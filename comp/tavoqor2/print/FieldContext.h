#pragma once

#include <string>
#include <utility>

#include "host/api/DataField.h"
#include "host/api/FormatState.h"
#include "host/api/IPrintDaten.h"

namespace tavo::print2::businesslogic::formatter {

/// One field on its way to a formatter: the engine's data field and state, the assessment year of the
/// print and the print data view. It borrows all but the year and lives for one formatting call.
class FieldContext {
public:
    FieldContext(const DataField& field, FormatState& state, std::string veranlagungszeitraum = {},
                 plugin2::iface::IPrintDaten* printDaten = nullptr)
        : field_(field),
          state_(state),
          veranlagungszeitraum_(std::move(veranlagungszeitraum)),
          printDaten_(printDaten) {}
    virtual ~FieldContext() = default;

    const DataField& getField() const { return field_; }
    FormatState& getState() const { return state_; }
    /// The assessment year as text ("2021"); empty when the print does not name one.
    const std::string& getVeranlagungszeitraum() const { return veranlagungszeitraum_; }
    /// The print data view of the block; null when the engine offers none.
    plugin2::iface::IPrintDaten* getPrintDaten() const { return printDaten_; }

private:
    const DataField& field_;
    FormatState& state_;
    std::string veranlagungszeitraum_;
    plugin2::iface::IPrintDaten* printDaten_;
};

}  // namespace tavo::print2::businesslogic::formatter
