/*
 * Tests two helpers around Xerces: an input source that presents several memory blocks as one
 * continuous byte stream, and a transcoder between UTF-16 and UTF-8. Blocks are added to the
 * source first, and a stream made from it reads those present at that moment. The transcoder has
 * to refuse malformed text in both directions.
 */
#include "vindelrules/xml/MemBufSequenceInputSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/TranscodingException.hpp>
#include <xercesc/util/XMLException.hpp>

#include "vindelrules/xml/UniversalStringTranscoder.h"

using namespace vindelrules_39_0;

namespace {

const XMLByte* bytes(const char* text) {
    return reinterpret_cast<const XMLByte*>(text);
}

// The buffer holds 8 bytes, so maximum must not exceed 8. The string is built from the returned
// count, which keeps bytes left over in the buffer out of the comparison.
std::string lies(xercesc::BinInputStream& stream, XMLSize_t maximum) {
    XMLByte puffer[8] = {};
    const XMLSize_t anzahl = stream.readBytes(puffer, maximum);
    return std::string(reinterpret_cast<const char*>(puffer), anzahl);
}

TEST(MemBufSequenceInputSource, ReadsAcrossPartBoundaries) {
    MemBufSequenceInputSource quelle("");
    quelle.add(bytes("ab"), 2);
    // An empty part in the middle must not look like the end of the stream, which Xerces
    // recognises by a read of 0 bytes.
    quelle.add(bytes(""), 0);
    quelle.add(bytes("cd"), 2);
    const std::unique_ptr<xercesc::BinInputStream> stream(quelle.makeStream());
    // Three bytes are asked for and the first part has two, so the read must go on into the third
    // part. The next read finds just "d".
    EXPECT_EQ(lies(*stream, 3), "abc");
    EXPECT_EQ(lies(*stream, 3), "d");
    EXPECT_EQ(lies(*stream, 3), "");
    EXPECT_EQ(stream->curPos(), 4u);
    EXPECT_EQ(stream->getContentType(), nullptr);
}

TEST(MemBufSequenceInputSource, WithoutPartsReadsNothing) {
    MemBufSequenceInputSource quelle("");
    const std::unique_ptr<xercesc::BinInputStream> stream(quelle.makeStream());
    EXPECT_EQ(lies(*stream, 3), "");
    EXPECT_EQ(stream->curPos(), 0u);
}

TEST(MemBufSequenceInputSource, PartsAddedLaterAreNotInAnEarlierStream) {
    MemBufSequenceInputSource quelle("");
    quelle.add(bytes("ab"), 2);
    const std::unique_ptr<xercesc::BinInputStream> stream(quelle.makeStream());
    quelle.add(bytes("cd"), 2);
    EXPECT_EQ(lies(*stream, 8), "ab");
    EXPECT_EQ(lies(*stream, 8), "");
}

TEST(UniversalStringTranscoder, ConvertsToUtf8AndBack) {
    const UniversalStringTranscoder transcoder;
    struct Fall {
        std::u16string utf16;
        std::string utf8;
    };
    // The literals are split after \x9F because a following "e" would be read as another hex
    // digit. The last case sits on the border between one and two UTF-8 bytes: 7F stays one byte,
    // 80 becomes C2 80.
    const Fall faelle[] = {
        {u"", ""},
        {u"Kz81", "Kz81"},
        {u"Gr\u00FC\u00DFe",
         "Gr\xC3\xBC\xC3\x9F"
         "e"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {u"\x7F\x80", "\x7F\xC2\x80"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(transcoder.transcode(fall.utf16.c_str()), fall.utf8);
        EXPECT_EQ(transcoder.transcodeToUtf16(fall.utf8), fall.utf16);
    }
    EXPECT_EQ(transcoder.transcode(nullptr), "");
    // With an explicit length a null character is ordinary content; the overload without one stops
    // there.
    EXPECT_EQ(transcoder.transcode(u"a\0b", 3), std::string("a\0b", 3));
}

TEST(UniversalStringTranscoder, RefusesWhatIsNoUnicode) {
    const UniversalStringTranscoder transcoder;
    // A high surrogate at the end, a low one without its high one, and a high one followed by a
    // letter.
    for (const std::u16string& text : {std::u16string(u"a\xD83D"),
                                       std::u16string(u"\xDE00"
                                                      "a"),
                                       std::u16string(u"\xD83D"
                                                      "a")}) {
        EXPECT_THROW(transcoder.transcode(text.c_str()), xercesc::TranscodingException);
    }
    // FF occurs nowhere in UTF-8, and C3 needs a continuation byte, which is absent in the third
    // text and wrong in the fourth, since 28 is outside 80 to BF.
    for (const std::string text : {"a\xFF",
                                   "\xFF"
                                   "b",
                                   "a\xC3", "\xC3\x28"}) {
        EXPECT_THROW(transcoder.transcodeToUtf16(text), xercesc::XMLException) << text;
    }
}

}  // namespace
