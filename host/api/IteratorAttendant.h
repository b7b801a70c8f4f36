#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/api/DataField.h"
#include "host/api/FormatState.h"
#include "host/api/PrintObjects.h"

namespace tavo::print2 {

/// The configuration of one component of the print template's renderer configuration: its name, its class
/// name and its variables.
struct XMLConfigComponent {
    std::string name;
    std::string className;
    std::map<std::string, std::string> variables;

    /// The value of a variable into `value`; false, and `value` untouched, when the component has none.
    bool getVariable(const std::string& variableName, std::string& value) const {
        const auto entry = variables.find(variableName);
        if (entry == variables.end()) return false;
        value = entry->second;
        return true;
    }
};

/// One rendering of a template of the page description for a form of the payload.
class FormatTemplateInstanceAbstract {
public:
    virtual ~FormatTemplateInstanceAbstract() = default;

    /// The name of the form that the instance renders.
    virtual const std::string& getTemplate() const = 0;
};

/// Base of the attendants that the renderer configuration names: the engine creates each by class name,
/// configures it once, then calls it as it walks the blocks and fields of the payload. Every operation does
/// nothing unless a class replaces it; none may throw.
class IteratorAttendant : public BaseObject {
public:
    /// Called once after creation with the attendant's component configuration. Each attendant class gives
    /// this operation its own name (readExportModus) and calls it from here.
    virtual void configure(const XMLConfigComponent& configuration) { (void)configuration; }
    /// A block of the payload begins.
    virtual void markiereBlockanfang(FormatState& state) { (void)state; }
    /// A field is about to be rendered by the template instance; the attendant may set local variables.
    /// Each attendant class gives this operation its own name (fillContext, publish) and calls it from here.
    virtual void processField(FormatState& state, FormatTemplateInstanceAbstract& instance, DataField& field) {
        (void)state;
        (void)instance;
        (void)field;
    }
    /// A template instance begins for the form with the given number.
    virtual void exportVordruck(FormatState& state, FormatTemplateInstanceAbstract& instance, std::int32_t formNumber) {
        (void)state;
        (void)instance;
        (void)formNumber;
    }
    /// The Untersachbereich of the fields that follow changes.
    virtual void setAktuellerUsb(FormatState& state, std::int32_t untersachbereich) {
        (void)state;
        (void)untersachbereich;
    }
    /// The Mehrfachzeilenindex of the fields that follow changes.
    virtual void setAktuellerMzi(FormatState& state, std::int32_t mehrfachzeilenindex) {
        (void)state;
        (void)mehrfachzeilenindex;
    }
};

}  // namespace tavo::print2
