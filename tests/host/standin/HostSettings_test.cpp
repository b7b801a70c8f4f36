#include "host/standin/HostSettings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using tavo::standin::HostSettings;
using tavo::standin::SETTING_OTHER_TYPE;
using tavo::standin::SETTING_UNKNOWN;
constexpr std::int32_t kKnown = tavo::plugin2::iface::SETTING_KNOWN;

TEST(HostSettings, KnowsSixSettingsWithTheirDefaults) {
    const HostSettings settings;
    EXPECT_EQ(settings.keys().size(), 6u);
    for (const char* key : {"test.datum", "druck.vorlage"}) {
        std::string text = "unchanged";
        EXPECT_EQ(settings.getString(key, text), kKnown) << key;
        EXPECT_EQ(text, "") << key;
    }
    const struct {
        const char* key;
        std::int32_t value;
    } kNumbers[] = {{"ergebnis.maxFehler", 20}, {"ergebnis.maxHinweise", 20}, {"schema.version", 11}};
    for (const auto& [key, value] : kNumbers) {
        std::int32_t number = -1;
        EXPECT_EQ(settings.getInt(key, number), kKnown) << key;
        EXPECT_EQ(number, value) << key;
    }
    bool flag = true;
    EXPECT_EQ(settings.getBool("log.debug", flag), kKnown);
    EXPECT_FALSE(flag);
}

TEST(HostSettings, SetsAValueOfTheKeysType) {
    HostSettings settings;
    settings.set("ergebnis.maxFehler", "0");
    settings.set("schema.version", "-3");
    settings.set("log.debug", "true");
    settings.set("test.datum", "20210815120000");
    std::int32_t number = -1;
    settings.getInt("ergebnis.maxFehler", number);
    EXPECT_EQ(number, 0);
    settings.getInt("schema.version", number);
    EXPECT_EQ(number, -3);
    bool flag = false;
    settings.getBool("log.debug", flag);
    EXPECT_TRUE(flag);
    std::string text;
    settings.getString("test.datum", text);
    EXPECT_EQ(text, "20210815120000");
}

TEST(HostSettings, RefusesUnknownKeysAndValuesOfAnotherType) {
    HostSettings settings;
    const struct {
        const char* key;
        const char* value;
    } kRefused[] = {{"Test.datum", "x"},
                    {"log.level", "1"},
                    {"schema.version", "elf"},
                    {"schema.version", ""},
                    {"schema.version", "11 "},
                    {"schema.version", "+11"},
                    {"ergebnis.maxFehler", "1.5"},
                    {"ergebnis.maxFehler", "99999999999"},
                    {"log.debug", "1"},
                    {"log.debug", "TRUE"}};
    for (const auto& [key, value] : kRefused) {
        EXPECT_THROW(settings.set(key, value), std::invalid_argument) << key << "=" << value;
    }
    std::int32_t number = -1;
    settings.getInt("schema.version", number);
    EXPECT_EQ(number, 11);
}

TEST(HostSettings, AnswersAReadUnderAnotherTypeOrKeyWithoutValue) {
    const HostSettings settings;
    std::string text = "unchanged";
    EXPECT_EQ(settings.getString("schema.version", text), SETTING_OTHER_TYPE);
    EXPECT_EQ(settings.getString("unbekannt", text), SETTING_UNKNOWN);
    EXPECT_EQ(text, "unchanged");
    std::int32_t number = -1;
    EXPECT_EQ(settings.getInt("log.debug", number), SETTING_OTHER_TYPE);
    EXPECT_EQ(number, -1);
    bool flag = true;
    EXPECT_EQ(settings.getBool("test.datum", flag), SETTING_OTHER_TYPE);
    EXPECT_TRUE(flag);
}

}  // namespace
