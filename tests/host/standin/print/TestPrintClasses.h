#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/api/Basic_Bedingung.h"
#include "host/api/FormatFixationExternalClass.h"
#include "host/api/IteratorAttendant.h"
#include "host/api/PrintException.h"
#include "host/api/PrintObjects.h"
#include "host/api/PrintVariables.h"

// Small print classes of the kind a plug-in registers, which the engine makes by name.

namespace tavo::standin::print::testing {

/// What the attendants heard, one line per call, in order.
inline std::vector<std::string>& attendantCalls() {
    static std::vector<std::string> calls;
    return calls;
}

/// Records every call under its component's name. With the component variable setzeWerte it also publishes
/// the field's value and Kennzahl, as a plug-in's main attendant does.
class RecordingAttendant : public print2::IteratorAttendant {
public:
    void configure(const print2::XMLConfigComponent& configuration) override {
        name_ = configuration.name;
        std::string publishes;
        publishes_ = configuration.getVariable("setzeWerte", publishes) && publishes == "ja";
        attendantCalls().push_back(name_ + " configure");
    }
    void exportVordruck(print2::FormatState&, print2::FormatTemplateInstanceAbstract& instance,
                        std::int32_t formNumber) override {
        attendantCalls().push_back(name_ + " exportVordruck " + instance.getTemplate() + " " +
                                   std::to_string(formNumber));
    }
    void markiereBlockanfang(print2::FormatState& state) override {
        std::string block;
        state.getVariables(print2::SCOPE_LOCAL)->getStringVariable("block.name", block);
        attendantCalls().push_back(name_ + " markiereBlockanfang " + block);
    }
    void processField(print2::FormatState& state, print2::FormatTemplateInstanceAbstract&,
                      print2::DataField& field) override {
        attendantCalls().push_back(name_ + " processField " + field.getId() + " wert=" + field.getWert() +
                                   " sb=" + field.getSachbereich() + " kz=" + field.getKennzahl() +
                                   " feldformat=" + field.getFeldformat());
        if (!publishes_) return;
        print2::FormatStateVariables& local = *state.getVariables(print2::SCOPE_LOCAL);
        local.setStringVariable(print2::getPrintOutput_VAR_FIELD_VALUE(), field.getWert());
        if (field.hasKennzahl()) local.setStringVariable(print2::getPrintOutput_VAR_FIELD_KZ(), field.getKennzahl());
    }

private:
    std::string name_;
    bool publishes_ = false;
};

/// Exports the field that its input variable feldid.name names as export.name. Its input variable fehler
/// makes it fail: "print" with a PrintException, "laufzeit" with another exception.
class TestFixation : public print2::FormatFixationExternalClass {
public:
    void run(print2::FormatState& state, const std::vector<std::string>& requiredExportVariables,
             print2::SimplyTypedMap& inputVariables, print2::SimplyTypedMap& exportVariables) override {
        std::string fehler;
        inputVariables.getStringVariable("fehler", fehler);
        if (fehler == "print") throw print2::PrintException("Keine Steuerfalldaten", "TestFixation.cpp", 42);
        if (fehler == "laufzeit") throw std::out_of_range("Position 7");
        std::string feldId;
        inputVariables.getStringVariable("feldid.name", feldId);
        for (const std::string& name : requiredExportVariables)
            exportDataField(state, feldId, exportVariables, name, false, "");
    }
};

/// Holds when the global variable schalter is "an".
class SchalterBedingung : public print2::Basic_Bedingung {
public:
    bool evaluate(print2::FormatState& state) override {
        std::string schalter;
        state.getVariables(print2::SCOPE_GLOBAL)->getStringVariable("schalter", schalter);
        return schalter == "an";
    }
};

/// The factory of a print with the classes above.
inline std::unique_ptr<print2::ObjectFactory> makeTestFactory() {
    auto factory = std::make_unique<print2::ObjectFactory>();
    factory->addAllocator("RecordingAttendant", std::make_unique<print2::ObjectAllocator<RecordingAttendant>>());
    factory->addAllocator("TestFixation", std::make_unique<print2::ObjectAllocator<TestFixation>>());
    factory->addAllocator("SchalterBedingung", std::make_unique<print2::ObjectAllocator<SchalterBedingung>>());
    return factory;
}

}  // namespace tavo::standin::print::testing
