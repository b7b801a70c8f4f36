#include "util/xml/XmlTranscoding.h"

#include <gtest/gtest.h>

#include <string>

using tavo::util::xml::TranscodeFailure;
using tavo::util::xml::transcodeFromUtf8;
using tavo::util::xml::transcodeToUtf8;

TEST(XmlTranscoding, RoundTripsUtf8) {
    const std::string text = "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80";
    const tavo::util::xml::XercesText utf16 = transcodeFromUtf8(text, nullptr);
    EXPECT_EQ(transcodeToUtf8(utf16.get(), std::nullopt, nullptr, TranscodeFailure::Throw), text);
    EXPECT_EQ(transcodeToUtf8(utf16.get(), 2, nullptr, TranscodeFailure::Throw), "a\xC3\xA4");
    EXPECT_EQ(transcodeToUtf8(nullptr, std::nullopt, nullptr, TranscodeFailure::Throw), "");
    EXPECT_EQ(transcodeFromUtf8("", nullptr).get()[0], 0);
}
