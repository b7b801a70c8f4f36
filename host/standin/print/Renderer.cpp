/*
 * Carries out templates: each output element becomes calls to the page writer, its text expanded
 * against the state's current variable store. The outputs must be rendered before the footers,
 * because they choose the footer template and produce the pages it goes on. A Laufdatenbereich
 * element passes control to the walk of the print data, which comes back through renderTemplate
 * for its blocks and fields. Cell definitions collect in the renderer as they are met and serve
 * every row after them, whichever template it is in.
 */
#include "host/standin/print/Renderer.h"

#include "host/standin/print/OutputElements.h"
#include "host/standin/print/PrintEngineCodes.h"
#include "host/standin/print/PrintFailure.h"
#include "host/standin/print/TemplateText.h"
#include "util/Convert.h"

namespace tavo::standin::print {

namespace {

bool isBlank(const std::string& text) {
    // Empty text counts as blank too, since the search finds nothing in it.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

bool isFixed(ElementKind kind) {
    // DruckSpalteDef draws nothing, but it takes no room in the flow and so may stand in a footer.
    return kind == ElementKind::DruckTextFrei || kind == ElementKind::DruckLinie || kind == ElementKind::DruckSpalteDef;
}

PrintFailure misplaced(const OutputElement& element, const std::string& problem) {
    return PrintFailure(kPageDescriptionUnreadable, std::string("the page description cannot be read: ") +
                                                        elementNameOf(element.kind) + " in line " +
                                                        util::toString(element.line) + " " + problem);
}

}  // namespace

Renderer::Renderer(const PageDescription& description, EngineState& state, PageWriter& writer, const PrintDataSet& data,
                   const ConditionSet& conditions, AttendantList& attendants)
    : description_(description),
      state_(state),
      writer_(writer),
      data_(data),
      conditions_(conditions),
      attendants_(attendants) {}

void Renderer::renderOutputs() {
    for (const std::string& name : description_.outputs) {
        EngineState::LocalScope scope(state_);
        // Every output name must have a template in the description; the result is used without a
        // test.
        renderTemplate(*description_.findTemplate(name));
    }
}

void Renderer::renderFooters() {
    const Template* footer = description_.findTemplate(footer_);
    if (footer == nullptr) return;
    // Read once, after the flow is complete, so every footer shows the same total: with three
    // pages seite.nummer runs from 1 to 3 while seite.anzahl stays 3.
    const int pages = writer_.pageCount();
    for (int page = 1; page <= pages; ++page) {
        EngineState::LocalScope scope(state_);
        scope.variables().setIntVariable("seite.nummer", page);
        scope.variables().setIntVariable("seite.anzahl", pages);
        // While this is set, currentPage answers it instead of the last page, and renderElement
        // refuses elements of the flow.
        footerPage_ = page;
        renderTemplate(*footer);
    }
    footerPage_.reset();
}

void Renderer::renderTemplate(const Template& read) {
    if (!read.conditional) return renderElements(read.elements);
    // The first alternative that holds is rendered and the rest are not asked; if none holds, the
    // template prints nothing.
    for (const Alternative& alternative : read.alternatives) {
        if (conditions_.holds(alternative, state_, state_.current())) return renderElements(alternative.elements);
    }
}

void Renderer::renderElements(const std::vector<OutputElement>& elements) {
    for (const OutputElement& element : elements) renderElement(element);
}

void Renderer::renderElement(const OutputElement& element) {
    // Comes before the switch, so a misplaced element ends the print even when its text would be
    // blank.
    if (footerPage_ && !isFixed(element.kind))
        throw misplaced(element, "cannot stand in the footer template, which prints at fixed positions only");
    switch (element.kind) {
        case ElementKind::ErstelleDokument:
            writer_.setTitle(expand(element.text));
            // A later ErstelleDokument replaces the name, and as footers come last, the final one
            // applies to all pages.
            footer_ = element.reference;
            break;
        case ElementKind::HaruDruckText:
            // Blank text skips the whole item, so its space before is not added either.
            if (const std::string text = expand(element.text); !isBlank(text)) {
                keep(element);
                writer_.paragraph(text, styleOf(element), element.indent, element.spaceBefore);
            }
            break;
        case ElementKind::DruckTextFrei:
            if (const std::string text = expand(element.text); !isBlank(text))
                writer_.fixedText(currentPage(), text, styleOf(element), element.x, element.y);
            break;
        case ElementKind::DruckZeile:
        case ElementKind::TabellenZeile:
            renderRow(element);
            break;
        case ElementKind::DruckSpalte:
            // renderRow reads the cells from a row's children itself, so a DruckSpalte gets here
            // only without a row around it.
            throw misplaced(element, "stands outside a row");
        case ElementKind::DruckSpalteDef:
            // A second definition under the same name replaces the first for the rows that follow;
            // rows already written keep their values.
            cellDefinitions_[element.reference] = element;
            break;
        case ElementKind::DruckRechteck:
            if (const std::string text = expand(element.text); !isBlank(text)) {
                keep(element);
                writer_.box(text, styleOf(element), element.spaceBefore);
            }
            break;
        case ElementKind::DruckLinie:
            writer_.fixedLine(currentPage(), element.x, element.y, element.x2, element.y2);
            break;
        case ElementKind::DruckTrennlinie:
            keep(element);
            writer_.rule(element.spaceBefore);
            break;
        case ElementKind::Laufdatenbereich:
            // A walk inside a walk would begin again with every field it reaches, without end.
            if (walking_) throw misplaced(element, "cannot stand in a template of the print data's blocks or fields");
            walk(*description_.findForm(element.reference));
            break;
    }
}

// Drops a row whose cells are all blank, and one without cells. A single filled cell keeps the
// whole row, blank cells included, so the columns stay in place.
void Renderer::renderRow(const OutputElement& element) {
    std::vector<Cell> cells;
    bool blank = true;
    for (const OutputElement& child : element.children) {
        // All cells are built before the row is judged, so a missing cell definition ends the
        // print even if the row is blank.
        cells.push_back(cellOf(child));
        blank = blank && isBlank(cells.back().text);
    }
    if (blank) return;
    keep(element);
    writer_.row(cells, element.spaceBefore, element.kind == ElementKind::TabellenZeile);
}

// Asked only for an item that is printed, so that a blank one passes on no keeping to the item after it.
void Renderer::keep(const OutputElement& element) {
    if (element.keepWithNext) writer_.keepWithNext();
}

Cell Renderer::cellOf(const OutputElement& element) {
    // Works on a copy, because the description's element is rendered again for other fields and
    // pages. The definition only fills gaps: a cell with size 9 that refers to a definition with
    // size 8 and width 40 gets size 9 and width 40. Its text is always its own.
    OutputElement cell = element;
    if (!element.reference.empty()) {
        const auto definition = cellDefinitions_.find(element.reference);
        if (definition == cellDefinitions_.end())
            throw misplaced(element, "uses the cell definition " + element.reference + " before any DruckSpalteDef");
        const OutputElement& defaults = definition->second;
        if (!cell.width) cell.width = defaults.width;
        if (!cell.weight) cell.weight = defaults.weight;
        if (!cell.size) cell.size = defaults.size;
        if (!cell.alignment) cell.alignment = defaults.alignment;
    }
    // A width given in neither place goes to the writer as 0.0.
    return Cell{expand(cell.text), cell.width.value_or(0.0), styleOf(cell)};
}

TextStyle Renderer::styleOf(const OutputElement& element) const {
    // What the element leaves open falls back to the values of a default-made TextStyle.
    const TextStyle defaults;
    return TextStyle{element.weight.value_or(defaults.weight), element.size.value_or(defaults.size),
                     element.alignment.value_or(defaults.alignment)};
}

std::string Renderer::expand(const std::string& text) const {
    return expandTemplateText(text, state_.current());
}

int Renderer::currentPage() const {
    // Pages count from 1, so in the flow the page count is also the number of the last page.
    return footerPage_ ? *footerPage_ : writer_.pageCount();
}

}  // namespace tavo::standin::print
