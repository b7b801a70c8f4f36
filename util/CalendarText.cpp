/*
 * Pads numbers, fills placeholders and splits three-part texts by handing the details to the
 * shared string and number helpers.
 */
#include "util/CalendarText.h"

#include "util/Convert.h"
#include "util/NumberText.h"
#include "util/StringUtils.h"

namespace tavo::util::detail {

std::string padded(std::int64_t value, std::size_t width) {
    return padNumber(std::to_string(value), width);
}

void replacePlaceholder(std::string& text, std::string_view placeholder, std::string_view value) {
    text = replaceAll(text, placeholder, value);
}

ThreeNumbers parseThreeNumbers(std::string_view text, char separator) {
    const std::size_t firstEnd = text.find(separator);
    const std::string_view first = text.substr(0, firstEnd);
    // Without a separator the rest must be empty: npos + 1 wraps to 0 and would yield the whole
    // text again.
    const std::string_view rest = firstEnd == std::string_view::npos ? std::string_view() : text.substr(firstEnd + 1);
    const std::size_t secondEnd = rest.find(separator);
    const std::string_view second = rest.substr(0, secondEnd);
    const std::string_view third =
        secondEnd == std::string_view::npos ? std::string_view() : rest.substr(secondEnd + 1);
    return {toInt(std::string(first)), toInt(std::string(second)), toInt(std::string(third))};
}

}  // namespace tavo::util::detail
