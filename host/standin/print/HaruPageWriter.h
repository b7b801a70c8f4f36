#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/standin/print/HaruDocument.h"
#include "host/standin/print/PageWriter.h"

namespace tavo::standin::print {

/// A page writer that renders with libharu in Helvetica and Helvetica-Bold (CP1252). Each writer is one
/// document; throws std::runtime_error when the library cannot set up a document.
std::unique_ptr<PageWriter> makeHaruPageWriter();

/// The page writer that makeHaruPageWriter makes. Beyond the interface's promises: a row or box taller than
/// the room that a page leaves below its head goes on over the next pages (a row line by line, a box in a
/// frame per page), so that nothing is cut off or drawn below the flow. A font size outside 0 to 300 points,
/// or a position that is not finite, throws std::invalid_argument; a fixed item on a page not begun throws
/// std::out_of_range.
class HaruPageWriter final : public PageWriter {
public:
    HaruPageWriter();

    void setTitle(const std::string& title) override;
    void paragraph(const std::string& text, const TextStyle& style, double indent, double spaceBefore) override;
    void row(const std::vector<Cell>& cells, double spaceBefore, bool ruleBelow) override;
    void box(const std::string& text, const TextStyle& style, double spaceBefore) override;
    void rule(double spaceBefore) override;
    void keepWithNext() override;
    void setPageHead(std::function<void()> head) override;
    void pageBreak() override;
    int pageCount() override;
    void fixedText(int page, const std::string& text, const TextStyle& style, double x, double y) override;
    void fixedLine(int page, double x1, double y1, double x2, double y2) override;
    void save(const std::string& path) override;

private:
    struct CellLayout {
        std::vector<std::string> lines;
        double left = 0.0;
        double width = 0.0;
        TextStyle style;
    };

    // An item of the flow held back until the item that it stays with: the room it takes, its drawing, and
    // the head of further pages when it was held.
    struct HeldItem {
        double height = 0.0;
        std::function<void()> draw;
        std::function<void()> head;
    };

    const FontMetrics& metrics(const TextStyle& style) const { return doc_.metrics(style.weight); }
    bool flowUsed() const;
    void newPage();
    void blankPage();
    /// The height that a new page opened by `head` leaves to the flow below it.
    double roomUnder(const std::function<void()>& head);
    void flow(double height, double opening, std::function<void()> draw);
    void placeHeld(double following);
    double place(double spaceBefore, double height);
    void drawLine(const std::string& line, const TextStyle& style, double left, double width, double top);
    std::vector<CellLayout> layoutCells(const std::vector<Cell>& cells) const;

    HaruDocument doc_;
    // Where the flow goes on, on the last page.
    double cursor_;
    bool fixedOnLastPage_ = false;
    bool keepNext_ = false;
    std::vector<HeldItem> held_;
    std::function<void()> head_;
    bool inHead_ = false;
    // While a head is measured: the height of its items so far. Nothing is drawn or held meanwhile.
    double* measured_ = nullptr;
};

}  // namespace tavo::standin::print
