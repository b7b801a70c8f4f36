// The items of the flow that hold several texts side by side or in a frame: rows and boxes.
#include <algorithm>
#include <cmath>

#include "host/standin/print/Cp1252.h"
#include "host/standin/print/HaruLayout.h"
#include "host/standin/print/HaruPageWriter.h"
#include "host/standin/print/LineBreaking.h"

namespace tavo::standin::print {

using namespace layout;

// Cells without a width share what the others leave; each cell but the last keeps a gap to its neighbour.
std::vector<HaruPageWriter::CellLayout> HaruPageWriter::layoutCells(const std::vector<Cell>& cells) const {
    // Widths go through length, so a negative or non-finite one counts as not given. checkSize
    // refuses a bad font size here, before the row has placed or drawn anything.
    double fixed = 0.0;
    int open = 0;
    for (const Cell& cell : cells) {
        checkSize(cell.style);
        fixed += length(cell.width);
        if (length(cell.width) == 0.0) ++open;
    }
    // When the given widths already use up the content width the share is zero; breakLines then
    // puts one character on each line, so no text is lost.
    const double share = open == 0 ? 0.0 : std::max(0.0, kContentWidth - fixed) / open;
    std::vector<CellLayout> layouts;
    double left = kMarginLeft;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        const double width = length(cell.width) == 0.0 ? share : length(cell.width);
        // The gap comes off the room for text only, while left moves on by the full width. Were
        // the content 180 mm wide, cells of 60, 0 and 0 would start 0, 60 and 120 mm from the
        // margin, with 58, 58 and 60 mm for their text.
        const double textWidth = std::max(0.0, i + 1 < cells.size() ? width - kCellGap : width);
        layouts.push_back({breakLines(toCp1252(cell.text), metrics(cell.style), cell.style.size, textWidth), left,
                           textWidth, cell.style});
        left += width;
    }
    return layouts;
}

void HaruPageWriter::row(const std::vector<Cell>& cells, double spaceBefore, bool ruleBelow) {
    std::vector<CellLayout> layouts = layoutCells(cells);
    double height = 0.0;
    std::size_t bands = 0;
    for (const CellLayout& cell : layouts) {
        height = std::max(height, static_cast<double>(cell.lines.size()) * lineHeight(cell.style));
        bands = std::max(bands, cell.lines.size());
    }
    // Without a line in any cell nothing is placed, neither space nor rule, and a pending
    // keepWithNext waits for the next item.
    if (bands == 0) return;
    const double ruleSpace = ruleBelow ? 2.0 * kRuleGap : 0.0;
    const double space = length(spaceBefore);
    // A row that a page holds below its head moves on whole; a taller one is split where it stands.
    const bool onePage = height + ruleSpace <= roomUnder(head_);
    // A row to be split asks only for its space and first band to stand with the items held before
    // it. Given the full height, placeHeld would see more than a page holds and could leave a held
    // title alone at the foot of the page.
    double firstBand = 0.0;
    for (const CellLayout& cell : layouts) {
        if (!cell.lines.empty()) firstBand = std::max(firstBand, lineHeight(cell.style));
    }
    const double opening = space + (onePage ? height + ruleSpace : firstBand);
    // flow may keep this closure until a later item arrives, so it owns the broken lines and
    // copies of the measures rather than referring to locals of this call.
    flow(space + height + ruleSpace, opening,
         [this, layouts = std::move(layouts), height, bands, ruleSpace, space, onePage, ruleBelow] {
             double bottom = 0.0;
             if (onePage) {
                 const double top = place(space, height + ruleSpace);
                 for (const CellLayout& cell : layouts) {
                     for (std::size_t k = 0; k < cell.lines.size(); ++k) {
                         drawLine(cell.lines[k], cell.style, cell.left, cell.width,
                                  top + static_cast<double>(k) * lineHeight(cell.style));
                     }
                 }
                 bottom = top + height;
             } else {
                 // A row taller than a page can hold cannot stay on one: its lines go on band by band, so that none
                 // is lost.
                 double before = space;
                 for (std::size_t k = 0; k < bands; ++k) {
                     double bandHeight = 0.0;
                     for (const CellLayout& cell : layouts) {
                         if (k < cell.lines.size()) bandHeight = std::max(bandHeight, lineHeight(cell.style));
                     }
                     // Only the last band also reserves the room of the rule, which keeps the rule
                     // on the page of the last line.
                     const double top = place(before, bandHeight + (k + 1 == bands ? ruleSpace : 0.0));
                     before = 0.0;
                     for (const CellLayout& cell : layouts) {
                         if (k < cell.lines.size()) drawLine(cell.lines[k], cell.style, cell.left, cell.width, top);
                     }
                     bottom = top + bandHeight;
                 }
             }
             if (ruleBelow) {
                 const double y = bottom + kRuleGap;
                 doc_.line(doc_.pageCount(), kMarginLeft, y, kMarginLeft + kContentWidth, y, kThinLine);
             }
         });
}

void HaruPageWriter::box(const std::string& text, const TextStyle& style, double spaceBefore) {
    checkSize(style);
    const double inner = kContentWidth - 2.0 * kBoxPadding;
    std::vector<std::string> lines = breakLines(toCp1252(text), metrics(style), style.size, inner);
    const double step = lineHeight(style);
    const double whole = static_cast<double>(lines.size()) * step + 2.0 * kBoxPadding;
    const double space = length(spaceBefore);
    const bool onePage = whole <= roomUnder(head_);
    const double opening = space + (onePage ? whole : 2.0 * kBoxPadding + step);
    flow(space + whole, opening, [this, lines = std::move(lines), style, inner, step, whole, space, onePage] {
        double before = space;
        // The loop below cuts the lines to the room left on the current page, so a box that a page
        // can hold has to change pages before that room is measured, or it would be split.
        if (cursor_ + before + whole > kFlowBottom && onePage && flowUsed()) {
            newPage();
            before = 0.0;
        }
        // A box taller than a page is continued in a frame of its own on each further page.
        std::size_t next = 0;
        // The body runs once even without lines: an empty text still gives a frame 4 mm high, the
        // padding alone.
        do {
            if (cursor_ + before + 2.0 * kBoxPadding + step > kFlowBottom && flowUsed()) {
                newPage();
                before = 0.0;
            }
            const double room = kFlowBottom - cursor_ - before - 2.0 * kBoxPadding;
            // At 10 points a line takes about 4.23 mm, so 50 mm of room hold 11 lines (50 / 4.23 =
            // 11.8). The small addend keeps rounding from losing a line that fits exactly; the
            // minimum of one makes the loop advance even where no line fits.
            const auto fit = static_cast<std::size_t>(std::max(1.0, std::floor(room / step + 1e-9)));
            const std::size_t count = std::min(fit, lines.size() - next);
            const double top = place(before, static_cast<double>(count) * step + 2.0 * kBoxPadding);
            before = 0.0;
            doc_.frame(doc_.pageCount(), kMarginLeft, top, kContentWidth,
                       static_cast<double>(count) * step + 2.0 * kBoxPadding, kFrameLine);
            for (std::size_t k = 0; k < count; ++k) {
                drawLine(lines[next + k], style, kMarginLeft + kBoxPadding, inner,
                         top + kBoxPadding + static_cast<double>(k) * step);
            }
            next += count;
        } while (next < lines.size());
    });
}

}  // namespace tavo::standin::print
