#include "util/Convert.h"

#include <boost/lexical_cast.hpp>
#include <cstdint>
#include <iomanip>
#include <locale>
#include <sstream>
#include <typeinfo>

#include "util/NumberText.h"
#include "util/StringUtils.h"
#include "util/Utf8.h"

namespace tavo::util {
namespace {

constexpr int kFloatPrecision = 4;
constexpr int kDoublePrecision = 13;

// A stream that writes in the classic locale and throws when a write fails.
std::ostringstream classicStream() {
    std::ostringstream out;
    out.exceptions(std::ios_base::badbit);
    out.imbue(std::locale::classic());
    return out;
}

template <typename T>
std::string integerText(T value) {
    std::ostringstream out = classicStream();
    out << value;
    return out.str();
}

template <typename T>
std::string floatingText(T value, int precision) {
    std::ostringstream out = classicStream();
    out << std::setprecision(precision) << value;
    return replaceAll(out.str(), ".", ",");
}

template <typename T>
std::string hexText(T value, bool upper, std::size_t bytes = sizeof(T)) {
    std::ostringstream out = classicStream();
    out << std::setw(static_cast<int>(2 * bytes)) << std::setfill('0') << std::hex
        << (upper ? std::uppercase : std::nouppercase) << static_cast<unsigned long long>(value);
    return out.str();
}

template <typename T>
T unsignedValue(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first != std::string::npos && text[first] == '-') throw boost::bad_lexical_cast(typeid(std::string), typeid(T));
    return boost::lexical_cast<T>(text);
}

// The floating-point value of the whole text, read in the classic locale.
template <typename T>
T floatingValue(const std::string& text) {
    const std::string number = replaceAll(normalizeNumber(text), ",", ".");
    if (std::locale() == std::locale::classic()) return boost::lexical_cast<T>(number);
    // The conversion library may follow the global locale; a classic stream never does.
    const auto fail = [] { return boost::bad_lexical_cast(typeid(std::string), typeid(T)); };
    if (number.empty() || !(isDigit(static_cast<unsigned char>(number[0])) || number[0] == '-' || number[0] == '+')) {
        throw fail();
    }
    std::istringstream in(number);
    in.exceptions(std::ios_base::badbit);
    in.imbue(std::locale::classic());
    T value{};
    in >> value;
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) throw fail();
    return value;
}

template <typename T, typename F>
T orDefault(F convert, T defaultValue) {
    try {
        return convert();
    } catch (const std::bad_cast&) {
        return defaultValue;
    }
}

}  // namespace

std::string toString(short value) {
    return integerText(value);
}
std::string toString(unsigned short value) {
    return integerText(value);
}
std::string toString(int value) {
    return integerText(value);
}
std::string toString(unsigned value) {
    return integerText(value);
}
std::string toString(long value) {
    return integerText(value);
}
std::string toString(unsigned long value) {
    return integerText(value);
}
std::string toString(long long value) {
    return integerText(value);
}
std::string toString(unsigned long long value) {
    return integerText(value);
}

std::string toString(bool value) {
    std::ostringstream out = classicStream();
    out << std::boolalpha << value;
    return out.str();
}

std::string toString(float value) {
    return floatingText(value, kFloatPrecision);
}
std::string toString(double value) {
    return floatingText(value, kDoublePrecision);
}

std::string toString(const void* pointer) {
    std::ostringstream out = classicStream();
    out << pointer;
    return out.str();
}

std::string toHexString(unsigned char value, bool upper) {
    return hexText(value, upper);
}
std::string toHexString(unsigned short value, bool upper) {
    return hexText(value, upper);
}
std::string toHexString(unsigned value, bool upper) {
    return hexText(value, upper);
}
std::string toHexString(unsigned long value, bool upper) {
    // The 32-bit form, like toUnsignedLong, whatever the width of unsigned long; a larger value keeps all its digits.
    return hexText(value, upper, sizeof(std::uint32_t));
}
std::string toHexString(unsigned long long value, bool upper) {
    return hexText(value, upper);
}

int toInt(const std::string& text) {
    return boost::lexical_cast<std::int32_t>(text);
}
int toIntOrDefault(const std::string& text, int defaultValue) {
    return orDefault([&text] { return toInt(text); }, defaultValue);
}

long toLong(const std::string& text) {
    return boost::lexical_cast<std::int32_t>(text);
}
long toLongOrDefault(const std::string& text, long defaultValue) {
    return orDefault([&text] { return toLong(text); }, defaultValue);
}

long long toLongLong(const std::string& text) {
    return boost::lexical_cast<std::int64_t>(text);
}
long long toLongLongOrDefault(const std::string& text, long long defaultValue) {
    return orDefault([&text] { return toLongLong(text); }, defaultValue);
}

unsigned toUnsigned(const std::string& text) {
    return unsignedValue<std::uint32_t>(text);
}
unsigned toUnsignedOrDefault(const std::string& text, unsigned defaultValue) {
    return orDefault([&text] { return toUnsigned(text); }, defaultValue);
}

unsigned long toUnsignedLong(const std::string& text) {
    return unsignedValue<std::uint32_t>(text);
}
unsigned long toUnsignedLongOrDefault(const std::string& text, unsigned long defaultValue) {
    return orDefault([&text] { return toUnsignedLong(text); }, defaultValue);
}

double toDouble(const std::string& text) {
    return floatingValue<double>(text);
}
double toDoubleOrDefault(const std::string& text, double defaultValue) {
    return orDefault([&text] { return toDouble(text); }, defaultValue);
}

float toFloat(const std::string& text) {
    return floatingValue<float>(text);
}
float toFloatOrDefault(const std::string& text, float defaultValue) {
    return orDefault([&text] { return toFloat(text); }, defaultValue);
}

bool toBool(const std::string& text) {
    const std::string lower = toLowerCase(text);
    if (lower == "true" || lower == "yes" || lower == "ja" || lower == "ok" || lower == "1") return true;
    if (lower == "false" || lower == "no" || lower == "nein" || lower == "0") return false;
    throw boost::bad_lexical_cast(typeid(std::string), typeid(bool));
}
bool toBoolOrDefault(const std::string& text, bool defaultValue) {
    return orDefault([&text] { return toBool(text); }, defaultValue);
}

}  // namespace tavo::util
