#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tavo::standin::print {

// Lengths are millimetres, font sizes points. Positions are measured from the top-left corner of an A4
// page; the flow fills the content area between the margins.
inline constexpr double kPageWidth = 210.0;
inline constexpr double kPageHeight = 297.0;
inline constexpr double kMarginLeft = 20.0;
inline constexpr double kMarginRight = 20.0;
inline constexpr double kMarginTop = 20.0;
/// The bottom margin leaves room for a footer at fixed positions below the flow.
inline constexpr double kMarginBottom = 25.0;
inline constexpr double kContentWidth = kPageWidth - kMarginLeft - kMarginRight;

enum class FontWeight { Regular, Bold };
enum class Alignment { Left, Right, Centre };

struct TextStyle {
    FontWeight weight = FontWeight::Regular;
    double size = 9.0;
    Alignment alignment = Alignment::Left;
};

/// One cell of a row. A width of 0 takes what the cells before and after it leave of the content width.
struct Cell {
    std::string text;
    double width = 0.0;
    TextStyle style;
};

/// Lays out the pages of one PDF: a flow of paragraphs, rows, boxes and rules from the top of the content
/// area down, which goes on to a new page when the next item does not fit, and items at fixed positions on
/// a page already begun. Texts are UTF-8; a character that the font cannot show prints as "?". Long texts
/// wrap at blanks, and a word longer than its width is broken. Nothing is written before `save`.
class PageWriter {
public:
    virtual ~PageWriter() = default;

    /// The document title of the PDF's information record.
    virtual void setTitle(const std::string& title) = 0;

    /// A paragraph across the content width, less `indent` on the left, after `spaceBefore` of space. A
    /// paragraph taller than the space left on the page continues on the next one.
    virtual void paragraph(const std::string& text, const TextStyle& style, double indent, double spaceBefore) = 0;

    /// Cells side by side, each wrapped within its width, after `spaceBefore`. A row is never split across
    /// pages. With `ruleBelow` a thin line closes the row.
    virtual void row(const std::vector<Cell>& cells, double spaceBefore, bool ruleBelow) = 0;

    /// A framed box across the content width, its text wrapped inside, after `spaceBefore`.
    virtual void box(const std::string& text, const TextStyle& style, double spaceBefore) = 0;

    /// A horizontal line across the content width, after `spaceBefore`.
    virtual void rule(double spaceBefore) = 0;

    /// The next item of the flow stays on one page with the item after it: when the two do not fit together
    /// in what is left of the page, both begin the next one. Items kept one after another stay together with
    /// the first item that is not kept. Of that item only its beginning counts (the first line of a
    /// paragraph or of a row taller than a page), and a group taller than a page is laid out as if nothing
    /// were kept. The items are held back until that item comes, or until any call that is not an item of the
    /// flow.
    virtual void keepWithNext() = 0;

    /// `head` puts on the flow what stands at the top of each page that the flow begins from now on, before
    /// the item that begins it; an empty function ends this. Items held back when it is called stay under the
    /// head they were kept under: a page that they begin opens with that head. The head's own items are never
    /// kept with the next one, and a page the head fills up begins no further head. Where items are measured
    /// against a page, the page is the room below its head.
    virtual void setPageHead(std::function<void()> head) = 0;

    /// Starts a new page, unless nothing has been put on the current one.
    virtual void pageBreak() = 0;

    /// The pages begun so far, with the items held back for a next item placed first; a new writer has
    /// begun page 1.
    virtual int pageCount() = 0;

    /// Text on page `page` (from 1, at most pageCount) with its baseline at height `y`; `x` is where the
    /// text starts, ends or is centred, by the style's alignment. It does not wrap.
    virtual void fixedText(int page, const std::string& text, const TextStyle& style, double x, double y) = 0;

    /// A line on page `page` from (x1, y1) to (x2, y2).
    virtual void fixedLine(int page, double x1, double y1, double x2, double y2) = 0;

    /// Writes the PDF to `path`, a native file name, through a temporary file in the same directory and a
    /// rename, so that a failed write leaves a file already at `path` as it was. Throws std::runtime_error
    /// with the reason when the file cannot be written.
    virtual void save(const std::string& path) = 0;
};

}  // namespace tavo::standin::print
