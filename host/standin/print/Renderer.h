#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/standin/print/EngineState.h"
#include "host/standin/print/PageDescription.h"
#include "host/standin/print/PageWriter.h"
#include "host/standin/print/PrintClasses.h"
#include "host/standin/print/PrintDataSet.h"

namespace tavo::standin::print {

/// Turns the templates of a page description into the calls of a page writer, for one block. It expands
/// template texts against the state's variables and asks the attendants as it walks the print data.
class Renderer {
public:
    /// Every argument must outlive the renderer.
    Renderer(const PageDescription& description, EngineState& state, PageWriter& writer, const PrintDataSet& data,
             const ConditionSet& conditions, AttendantList& attendants);

    /// Renders the description's ausgabe templates in their order, each in a local store of its own.
    void renderOutputs();
    /// Renders the footer template that ErstelleDokument names on every page, with seite.nummer and
    /// seite.anzahl set; nothing without one. Only elements at fixed positions may stand in it.
    void renderFooters();

private:
    void renderTemplate(const Template& read);
    void renderElements(const std::vector<OutputElement>& elements);
    void renderElement(const OutputElement& element);
    void renderRow(const OutputElement& element);
    void keep(const OutputElement& element);
    Cell cellOf(const OutputElement& element);
    TextStyle styleOf(const OutputElement& element) const;
    std::string expand(const std::string& text) const;
    /// The page that fixed elements go on: the footer's page, or the page the flow has reached.
    int currentPage() const;

    // The walk of the print data.
    void walk(const Form& form);
    bool hasValues(const BlockEntry& block) const;
    void printBlock(const BlockEntry& block, print2::FormatTemplateInstanceAbstract& instance);
    void printField(const FieldEntry& entry, PrintDataField& field, print2::FormatTemplateInstanceAbstract& instance);
    std::function<void()> continuationOf(const BlockEntry& block);

    const PageDescription& description_;
    EngineState& state_;
    PageWriter& writer_;
    const PrintDataSet& data_;
    const ConditionSet& conditions_;
    AttendantList& attendants_;
    std::map<std::string, OutputElement> cellDefinitions_;
    std::string footer_;
    std::optional<int> footerPage_;
    bool walking_ = false;
    // The head of further pages that the writer has now: that of the innermost block printed that has one.
    std::function<void()> pageHead_;
};

}  // namespace tavo::standin::print
