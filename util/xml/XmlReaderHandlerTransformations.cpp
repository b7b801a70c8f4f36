#include <optional>
#include <string>
#include <string_view>

#include "util/xml/XmlReaderHandler.h"
#include "util/xml/XmlTranscoding.h"

// The copy of the document that a read with a transformation table writes: everything as it stands,
// except the contents of the elements an entry matches.
namespace tavo::util::xml {

namespace {

XmlReplacementPosition positionOf(std::size_t begin, std::size_t length) {
    return {static_cast<std::int32_t>(begin), static_cast<std::int32_t>(length)};
}

// Transformation functions take and give UTF-8; the copy keeps the document's own encoding, so a
// UTF-16 document stays one. Other documents take the function's text as it is.
std::string contentFor(std::string_view raw, const XmlByteLayout& layout, xercesc::XMLTranscoder* utf8) {
    if (!layout.isUtf16()) return std::string(raw);
    const std::u16string units = layout.unitsOf(raw);
    return transcodeToUtf8(units.data(), units.size(), utf8, TranscodeFailure::AsciiOrQuestionMark);
}

std::string inDocumentEncoding(const std::string& text, const XmlByteLayout& layout, xercesc::XMLTranscoder* utf8) {
    if (!layout.isUtf16() || text.empty()) return text;
    const XercesText units = transcodeFromUtf8(text, utf8);
    std::string bytes;
    layout.appendUnits(bytes, std::u16string_view(units.get()));
    return bytes;
}

// The start of the last unit `c` before `end` in the output, which holds whole units of the document.
std::size_t lastUnit(const std::string& output, char16_t c, std::size_t end, const XmlByteLayout& layout) {
    const std::size_t unit = layout.unitWidth();
    for (std::size_t position = end - end % unit; position >= unit;) {
        position -= unit;
        if (layout.unitAt(output, position) == c) return position;
    }
    return std::string::npos;
}

}  // namespace

void XmlReaderHandler::startTransformations(std::size_t tagEnd) {
    // Inside an element whose content is replaced, nothing more is matched: its content goes as a whole.
    if (replacedDepth_ != 0) return;
    for (std::size_t entry = 0; entry < transformations_.size(); ++entry) {
        if (progress_->match(firstTransformationPattern_ + entry, scan_.currentPath) != XmlPathMatch::Match) continue;
        if (outputPosition_ < tagEnd) output_->append(document_ + outputPosition_, tagEnd - outputPosition_);
        outputPosition_ = tagEnd;
        replacedDepth_ = scan_.currentPath.size();
    }
}

void XmlReaderHandler::endTransformations(const XMLCh* qualifiedName, std::size_t endOffset) {
    if (replacedDepth_ == 0 || replacedDepth_ != scan_.currentPath.size()) return;
    replacedDepth_ = 0;
    const std::size_t contentEnd = scan_.offsetBeforeStep;
    // Once an empty-element tag has been expanded, later entries insert before the end tag written for it.
    std::optional<std::size_t> insertAt;
    for (std::size_t entry = 0; entry < transformations_.size(); ++entry) {
        const Transformation& transformation = transformations_[entry];
        if (progress_->match(firstTransformationPattern_ + entry, scan_.currentPath) != XmlPathMatch::Match) continue;
        const std::string raw = outputPosition_ < contentEnd
                                    ? std::string(document_ + outputPosition_, contentEnd - outputPosition_)
                                    : std::string();
        const XmlByteLayout& layout = scan_.layout;
        const std::string text = inDocumentEncoding(
            transformation.function->transform(contentFor(raw, layout, scan_.utf8.get())), layout, scan_.utf8.get());
        if (insertAt) {
            output_->insert(*insertAt, text);
            table_->recordPosition(entry, positionOf(*insertAt, text.size()));
            *insertAt += text.size();
        } else if (outputPosition_ <= contentEnd) {
            table_->recordPosition(entry, positionOf(output_->size(), text.size()));
            output_->append(text);
            outputPosition_ = contentEnd;
        } else if (text.empty()) {
            table_->recordPosition(entry, positionOf(output_->size(), 0));
        } else {
            // The output ends with the empty-element tag that the start and the end share.
            const std::size_t close = lastUnit(*output_, u'>', output_->size(), layout);
            const std::size_t slash = close == std::string::npos ? close : lastUnit(*output_, u'/', close, layout);
            if (slash == std::string::npos) continue;
            output_->resize(slash);
            output_->append(inDocumentEncoding(">", layout, scan_.utf8.get()));
            table_->recordPosition(entry, positionOf(output_->size(), text.size()));
            output_->append(text);
            insertAt = output_->size();
            const std::string name =
                transcodeToUtf8(qualifiedName, std::nullopt, scan_.utf8.get(), TranscodeFailure::AsciiOrQuestionMark);
            output_->append(inDocumentEncoding("</" + name + ">", layout, scan_.utf8.get()));
            outputPosition_ = endOffset;
        }
    }
}

void XmlReaderHandler::finishOutput() {
    if (output_ == nullptr || outputPosition_ >= length_) return;
    output_->append(document_ + outputPosition_, length_ - outputPosition_);
    outputPosition_ = length_;
}

}  // namespace tavo::util::xml
