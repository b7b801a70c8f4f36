#include "host/standin/print/HaruDocument.h"

#include <hpdf.h>

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace tavo::standin::print {

namespace {

constexpr double kPointsPerMillimetre = 72.0 / 25.4;

double toPoints(double millimetres) {
    return millimetres * kPointsPerMillimetre;
}

// The library would write a position that is not a number into the page as it stands, and spoil the PDF.
void requireFinite(std::initializer_list<double> values) {
    for (const double value : values) {
        if (!std::isfinite(value)) throw std::invalid_argument("a position or size is not a finite number");
    }
}

// The library measures heights from the bottom edge.
double fromBottom(double fromTop) {
    return toPoints(kPageHeight - fromTop);
}

}  // namespace

struct HaruDocument::State {
    HPDF_Doc doc = nullptr;
    std::vector<HPDF_Page> pages;
    HPDF_Font regular = nullptr;
    HPDF_Font bold = nullptr;
    FontMetrics regularMetrics;
    FontMetrics boldMetrics;
    HPDF_STATUS error = HPDF_OK;
    HPDF_STATUS detail = HPDF_OK;

    // The library's default handler aborts the process or jumps away; this one keeps the first error for
    // `check`, which throws once the library has returned.
    static void onError(HPDF_STATUS errorNumber, HPDF_STATUS detailNumber, void* data) noexcept {
        auto* state = static_cast<State*>(data);
        if (state->error != HPDF_OK) return;
        state->error = errorNumber;
        state->detail = detailNumber;
    }

    void check(HPDF_STATUS status, const char* what) {
        if (status == HPDF_OK && error == HPDF_OK) return;
        const HPDF_STATUS number = error != HPDF_OK ? error : status;
        char hex[16];
        const auto end = std::to_chars(hex, hex + sizeof hex, static_cast<unsigned long>(number), 16).ptr;
        const std::string text = std::string(what) + ": PDF library error 0x" + std::string(hex, end) + ", detail " +
                                 std::to_string(static_cast<unsigned long>(detail));
        error = HPDF_OK;
        detail = HPDF_OK;
        HPDF_ResetError(doc);
        throw std::runtime_error(text);
    }

    // Runs a call that ends what an earlier call began, also when that one was refused: the library takes
    // no call while it holds an error, so it is cleared first, and the earlier error is kept for `check`.
    HPDF_STATUS closing(HPDF_STATUS (*call)(HPDF_Page), HPDF_Page page) {
        const HPDF_STATUS keptError = error;
        const HPDF_STATUS keptDetail = detail;
        error = HPDF_OK;
        detail = HPDF_OK;
        HPDF_ResetError(doc);
        const HPDF_STATUS status = call(page);
        if (keptError != HPDF_OK) {
            error = keptError;
            detail = keptDetail;
        }
        return status;
    }

    template <class Handle>
    Handle require(Handle handle, const char* what) {
        check(handle == nullptr && error == HPDF_OK ? HPDF_FAILD_TO_ALLOC_MEM : HPDF_OK, what);
        return handle;
    }

    HPDF_Page page(int number) const {
        if (number < 1 || number > static_cast<int>(pages.size())) {
            throw std::out_of_range("page " + std::to_string(number) + " has not been begun");
        }
        return pages[static_cast<std::size_t>(number - 1)];
    }

    FontMetrics measure(HPDF_Font font) {
        FontMetrics metrics;
        for (int byte = 1; byte < 256; ++byte) {
            const auto character = static_cast<HPDF_BYTE>(byte);
            const HPDF_TextWidth width = HPDF_Font_TextWidth(font, &character, 1);
            check(HPDF_OK, "measuring the font");
            metrics.widths[static_cast<std::size_t>(byte)] = static_cast<std::uint16_t>(width.width);
        }
        return metrics;
    }
};

HaruDocument::HaruDocument() : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.doc = HPDF_New(&State::onError, &s);
    if (s.doc == nullptr) throw std::runtime_error("the PDF library cannot create a document");
    s.check(HPDF_SetCompressionMode(s.doc, HPDF_COMP_ALL), "setting the compression");
    // The information record takes its texts in the encoding of the fonts.
    s.check(HPDF_SetCurrentEncoder(s.doc, "CP1252"), "setting the encoding");
    s.regular = s.require(HPDF_GetFont(s.doc, "Helvetica", "CP1252"), "loading Helvetica");
    s.bold = s.require(HPDF_GetFont(s.doc, "Helvetica-Bold", "CP1252"), "loading Helvetica-Bold");
    s.regularMetrics = s.measure(s.regular);
    s.boldMetrics = s.measure(s.bold);
}

HaruDocument::~HaruDocument() {
    HPDF_Free(state_->doc);
}

int HaruDocument::pageCount() const {
    return static_cast<int>(state_->pages.size());
}

void HaruDocument::addPage() {
    State& s = *state_;
    HPDF_Page page = s.require(HPDF_AddPage(s.doc), "adding a page");
    s.check(HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(toPoints(kPageWidth))), "sizing a page");
    s.check(HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(toPoints(kPageHeight))), "sizing a page");
    s.pages.push_back(page);
}

void HaruDocument::setTitle(const std::string& title) {
    state_->check(HPDF_SetInfoAttr(state_->doc, HPDF_INFO_TITLE, title.c_str()), "setting the title");
}

const FontMetrics& HaruDocument::metrics(FontWeight weight) const {
    return weight == FontWeight::Bold ? state_->boldMetrics : state_->regularMetrics;
}

void HaruDocument::text(int page, FontWeight weight, double size, double x, double baseline, const std::string& text) {
    if (text.empty()) return;
    requireFinite({size, x, baseline});
    State& s = *state_;
    HPDF_Page target = s.page(page);
    s.check(HPDF_Page_BeginText(target), "beginning a text");
    // The text object is closed after a refused call too, since the page takes no other drawing while it is open.
    const HPDF_STATUS font =
        HPDF_Page_SetFontAndSize(target, weight == FontWeight::Bold ? s.bold : s.regular, static_cast<HPDF_REAL>(size));
    const HPDF_STATUS written = font != HPDF_OK
                                    ? HPDF_OK
                                    : HPDF_Page_TextOut(target, static_cast<HPDF_REAL>(toPoints(x)),
                                                        static_cast<HPDF_REAL>(fromBottom(baseline)), text.c_str());
    const HPDF_STATUS ended = s.closing(HPDF_Page_EndText, target);
    s.check(font, "choosing the font");
    s.check(written, "writing a text");
    s.check(ended, "ending a text");
}

void HaruDocument::line(int page, double x1, double y1, double x2, double y2, double width) {
    requireFinite({x1, y1, x2, y2, width});
    State& s = *state_;
    HPDF_Page target = s.page(page);
    s.check(HPDF_Page_SetLineWidth(target, static_cast<HPDF_REAL>(width)), "setting the line width");
    s.check(HPDF_Page_MoveTo(target, static_cast<HPDF_REAL>(toPoints(x1)), static_cast<HPDF_REAL>(fromBottom(y1))),
            "drawing a line");
    // A path once begun is ended, so that the page takes further drawing.
    const HPDF_STATUS drawn =
        HPDF_Page_LineTo(target, static_cast<HPDF_REAL>(toPoints(x2)), static_cast<HPDF_REAL>(fromBottom(y2)));
    const HPDF_STATUS stroked = s.closing(HPDF_Page_Stroke, target);
    s.check(drawn, "drawing a line");
    s.check(stroked, "drawing a line");
}

void HaruDocument::frame(int page, double x, double top, double frameWidth, double height, double width) {
    requireFinite({x, top, frameWidth, height, width});
    State& s = *state_;
    HPDF_Page target = s.page(page);
    s.check(HPDF_Page_SetLineWidth(target, static_cast<HPDF_REAL>(width)), "setting the line width");
    s.check(HPDF_Page_Rectangle(target, static_cast<HPDF_REAL>(toPoints(x)),
                                static_cast<HPDF_REAL>(fromBottom(top + height)),
                                static_cast<HPDF_REAL>(toPoints(frameWidth)), static_cast<HPDF_REAL>(toPoints(height))),
            "drawing a frame");
    s.check(HPDF_Page_Stroke(target), "drawing a frame");
}

std::string HaruDocument::serialise() {
    State& s = *state_;
    s.check(HPDF_SaveToStream(s.doc), "rendering the PDF");
    const HPDF_UINT32 size = HPDF_GetStreamSize(s.doc);
    s.check(HPDF_ResetStream(s.doc), "rendering the PDF");
    std::string bytes(size, '\0');
    HPDF_UINT32 read = size;
    const HPDF_STATUS status = HPDF_ReadFromStream(s.doc, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &read);
    // Reading up to the end of the stream may answer its end instead of success.
    if (status == HPDF_STREAM_EOF && read == size) {
        s.error = HPDF_OK;
        HPDF_ResetError(s.doc);
    } else {
        s.check(status, "rendering the PDF");
    }
    if (read != size) throw std::runtime_error("rendering the PDF: the library gave a cut-off document");
    return bytes;
}

}  // namespace tavo::standin::print
