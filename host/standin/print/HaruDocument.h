#pragma once

#include <memory>
#include <string>

#include "host/standin/print/LineBreaking.h"
#include "host/standin/print/PageWriter.h"

namespace tavo::standin::print {

/// One PDF document of the PDF library, with its A4 pages and its two fonts, Helvetica and Helvetica-Bold
/// in code page 1252. Positions are millimetres from the top-left corner of a page; texts are code page
/// 1252 (see toCp1252). Every failure of the library is a std::runtime_error with the library's error
/// number: its error handler records the error and returns, so that the call that failed answers it, and
/// the document takes further calls. A position or size that is not finite is a std::invalid_argument, a
/// page not begun a std::out_of_range.
class HaruDocument {
public:
    /// Creates the document without a page. Throws std::runtime_error when the library cannot set it up.
    HaruDocument();
    ~HaruDocument();
    HaruDocument(const HaruDocument&) = delete;
    HaruDocument& operator=(const HaruDocument&) = delete;

    int pageCount() const;
    void addPage();
    void setTitle(const std::string& title);
    const FontMetrics& metrics(FontWeight weight) const;

    /// Draws `text` on `page` (from 1) from `x` on, with its baseline at `baseline`.
    void text(int page, FontWeight weight, double size, double x, double baseline, const std::string& text);
    /// A line of `width` points.
    void line(int page, double x1, double y1, double x2, double y2, double width);
    /// The outline of a rectangle, `width` points thick.
    void frame(int page, double x, double top, double frameWidth, double height, double width);

    /// The bytes of the PDF as it stands.
    std::string serialise();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tavo::standin::print
