#pragma once

#include <string>

// Conversions between values and their text forms.
//
// Text is always written in the classic ("C") locale, whatever locale the process has set: no
// grouping of digits and "." as the stream's decimal point (which the floating-point forms then
// turn into ","). Text is read strictly: the whole text must be the number, else
// boost::bad_lexical_cast is thrown. The forms named ...OrDefault return the given default instead
// of throwing any exception of the std::bad_cast family; other exceptions pass through.

namespace tavo::util {

std::string toString(short value);
std::string toString(unsigned short value);
std::string toString(int value);
std::string toString(unsigned value);
std::string toString(long value);
std::string toString(unsigned long value);
std::string toString(long long value);
std::string toString(unsigned long long value);
/// "true" or "false".
std::string toString(bool value);
/// General notation with at most 4 significant digits and "," as decimal separator: 1234.56f -> "1235".
std::string toString(float value);
/// General notation with at most 13 significant digits and "," as decimal separator: 1e20 -> "1e+20".
std::string toString(double value);
/// The pointer value in hexadecimal, as an output stream writes it.
std::string toString(const void* pointer);
/// A C string is text, not a pointer value; it would silently pick the pointer form.
std::string toString(const char* text) = delete;

/// Hexadecimal digits without "0x", zero-padded to two digits per byte of the argument type: 2, 4, 8,
/// 8 and 16, unsigned long counting as 32 bits.
std::string toHexString(unsigned char value, bool upper);
std::string toHexString(unsigned short value, bool upper);
std::string toHexString(unsigned value, bool upper);
std::string toHexString(unsigned long value, bool upper);
std::string toHexString(unsigned long long value, bool upper);

/// An optional "+" or "-" and at least one digit, nothing else; the value must fit 32 bits.
int toInt(const std::string& text);
int toIntOrDefault(const std::string& text, int defaultValue);
/// As toInt: the range is 32 bits whatever the width of long.
long toLong(const std::string& text);
long toLongOrDefault(const std::string& text, long defaultValue);
long long toLongLong(const std::string& text);
long long toLongLongOrDefault(const std::string& text, long long defaultValue);
/// An optional "+" and digits; a text whose first non-blank character is "-" fails, so a negative
/// number never wraps around.
unsigned toUnsigned(const std::string& text);
unsigned toUnsignedOrDefault(const std::string& text, unsigned defaultValue);
/// As toUnsigned: the range is 32 bits whatever the width of unsigned long.
unsigned long toUnsignedLong(const std::string& text);
unsigned long toUnsignedLongOrDefault(const std::string& text, unsigned long defaultValue);

/// A decimal number with "," or "." as separator, blanks around it and an optional sign allowed:
/// " -,5 " reads as -0.5. The process locale never changes the meaning of the text.
double toDouble(const std::string& text);
double toDoubleOrDefault(const std::string& text, double defaultValue);
/// As toDouble; the value must lie within the range of float.
float toFloat(const std::string& text);
float toFloatOrDefault(const std::string& text, float defaultValue);

/// "true", "yes", "ja", "ok", "1" and "false", "no", "nein", "0" in any case; not trimmed.
bool toBool(const std::string& text);
bool toBoolOrDefault(const std::string& text, bool defaultValue);

}  // namespace tavo::util
