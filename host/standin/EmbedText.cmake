# Run with cmake -P: writes a C++ source that holds the bytes of INPUT as a text constant, reached through
# `std::string_view NAMESPACE::FUNCTION()`.
#   cmake -DINPUT=... -DOUTPUT=... -DNAMESPACE=... -DFUNCTION=... -P EmbedText.cmake
file(READ ${INPUT} content HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${content}")
string(LENGTH "${content}" hexLength)
math(EXPR length "${hexLength} / 2")
file(WRITE ${OUTPUT}
"// Generated from ${INPUT}; do not edit.\n"
"#include <string_view>\n\n"
"namespace ${NAMESPACE} {\n\n"
"std::string_view ${FUNCTION}() {\n"
"    static constexpr unsigned char kBytes[] = {${bytes} 0};\n"
"    return {reinterpret_cast<const char*>(kBytes), ${length}};\n"
"}\n\n"
"}  // namespace ${NAMESPACE}\n")
