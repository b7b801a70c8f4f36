#include "vindelrules/xml/UniversalStringTranscoder.h"

#include <stdexcept>
#include <vector>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TranscodingException.hpp>
#include <xercesc/util/XMLString.hpp>

namespace vindelrules_39_0 {

namespace {

constexpr XMLSize_t kBlockGroesse = XMLSize_t{16} * 1024;
constexpr XMLSize_t kMaxBytesJeEinheit = 4;

[[noreturn]] void throwUngueltig() {
    throw xercesc::TranscodingException(__FILE__, __LINE__, xercesc::XMLExcepts::Trans_BadSrcSeq,
                                        xercesc::XMLPlatformUtils::fgMemoryManager);
}

bool istHoherSurrogat(XMLCh c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool istNiedrigerSurrogat(XMLCh c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Xerces' UTF-8 transcoder writes a lone low surrogate as an invalid three-byte sequence, pairs a high
// surrogate with whatever follows and silently stops before a trailing one. So the pairs are checked here.
void pruefeSurrogate(const XMLCh* text, XMLSize_t length) {
    for (XMLSize_t i = 0; i < length; ++i) {
        if (istHoherSurrogat(text[i]) && i + 1 < length && istNiedrigerSurrogat(text[i + 1])) {
            ++i;
        } else if (istHoherSurrogat(text[i]) || istNiedrigerSurrogat(text[i])) {
            throwUngueltig();
        }
    }
}

// Element names and most values are ASCII, whose UTF-8 form is the same units as bytes: no transcoder and
// no buffer are needed for them. False, with `ascii` unfinished, as soon as a unit is not ASCII.
bool alsAscii(const XMLCh* text, XMLSize_t length, std::string& ascii) {
    ascii.resize(length);
    for (XMLSize_t i = 0; i < length; ++i) {
        if (text[i] >= 0x80) return false;
        ascii[i] = static_cast<char>(text[i]);
    }
    return true;
}

}  // namespace

UniversalStringTranscoder::UniversalStringTranscoder() {
    xercesc::XMLTransService::Codes ergebnis = xercesc::XMLTransService::Ok;
    try {
        transcoder_.reset(xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            "UTF-8", ergebnis, kBlockGroesse, xercesc::XMLPlatformUtils::fgMemoryManager));
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::runtime_error("Could not create transcoder: Out of memory");
    }
    if (ergebnis != xercesc::XMLTransService::Ok || !transcoder_) {
        throw std::runtime_error("Could not create UTF-8-std::string transcoder.");
    }
}

UniversalStringTranscoder::~UniversalStringTranscoder() = default;

std::string UniversalStringTranscoder::transcode(const XMLCh* text) const {
    if (text == nullptr) return {};
    return transcode(text, xercesc::XMLString::stringLen(text));
}

std::string UniversalStringTranscoder::transcode(const XMLCh* text, XMLSize_t length) const {
    if (text == nullptr || length == 0) return {};
    if (std::string ascii; alsAscii(text, length, ascii)) return ascii;
    pruefeSurrogate(text, length);
    std::vector<XMLByte> puffer(kMaxBytesJeEinheit * length + 1, 0);
    XMLSize_t gelesen = 0;
    XMLSize_t geschrieben = 0;
    while (gelesen < length) {
        XMLSize_t verbraucht = 0;
        geschrieben +=
            transcoder_->transcodeTo(text + gelesen, length - gelesen, puffer.data() + geschrieben,
                                     puffer.size() - 1 - geschrieben, verbraucht, xercesc::XMLTranscoder::UnRep_Throw);
        if (verbraucht == 0) break;
        gelesen += verbraucht;
    }
    return std::string(reinterpret_cast<const char*>(puffer.data()), geschrieben);
}

std::u16string UniversalStringTranscoder::transcodeToUtf16(std::string_view text) const {
    std::u16string ergebnis(text.size() + 1, u'\0');
    std::vector<unsigned char> zeichenGroessen(text.size() + 2, 0);
    const auto* quelle = reinterpret_cast<const XMLByte*>(text.data());
    XMLSize_t gelesen = 0;
    XMLSize_t geschrieben = 0;
    while (gelesen < text.size()) {
        XMLSize_t verbraucht = 0;
        geschrieben +=
            transcoder_->transcodeFrom(quelle + gelesen, text.size() - gelesen, ergebnis.data() + geschrieben,
                                       ergebnis.size() - 1 - geschrieben, verbraucht, zeichenGroessen.data());
        // Xerces stops silently before bytes that are no UTF-8.
        if (verbraucht == 0) throwUngueltig();
        gelesen += verbraucht;
    }
    ergebnis.resize(geschrieben);
    return ergebnis;
}

}  // namespace vindelrules_39_0
