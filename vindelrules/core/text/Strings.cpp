#include "vindelrules/core/text/Strings.h"

#include <algorithm>
#include <boost/algorithm/string/replace.hpp>
#include <limits>

namespace vindelrules_39_0 {

std::size_t countChar(std::string_view text, char zeichen) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), zeichen));
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

namespace {

bool isBlankOrTab(char zeichen) {
    return zeichen == ' ' || zeichen == '\t';
}

}  // namespace

bool startsWithBlank(std::string_view text) {
    return !text.empty() && isBlankOrTab(text.front());
}

bool endsWithBlank(std::string_view text) {
    return !text.empty() && isBlankOrTab(text.back());
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\r") == std::string_view::npos;
}

bool isNullOrEmpty(std::string_view text) {
    return text.empty() || text == "null";
}

std::string trimString(std::string_view text, std::string_view set) {
    return trimRight(trimLeft(text, set), set);
}

std::string trimLeft(std::string_view text, std::string_view set) {
    const auto first = text.find_first_not_of(set);
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string trimRight(std::string_view text, std::string_view set) {
    const auto last = text.find_last_not_of(set);
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

void splitString(std::string_view text, char separator, std::vector<std::string>& parts) {
    std::size_t partStart = 0;
    for (std::size_t separatorAt = text.find(separator); separatorAt != std::string_view::npos;
         separatorAt = text.find(separator, partStart)) {
        parts.emplace_back(text.substr(partStart, separatorAt - partStart));
        partStart = separatorAt + 1;
    }
    // The rest after the last separator, which is empty exactly when the text is empty or ends with one.
    parts.emplace_back(text.substr(partStart));
}

std::string joinStrings(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += parts[i];
    }
    return joined;
}

std::string joinStringsByChar(const std::vector<std::string>& parts, char separator) {
    return joinStrings(parts, std::string_view(&separator, 1));
}

std::string replaceCharacters(std::string_view text, char zeichen, char ersatz) {
    std::string result(text);
    std::replace(result.begin(), result.end(), zeichen, ersatz);
    return result;
}

std::string replaceCharsInSet(std::string_view text, std::string_view set, std::string_view ersatz) {
    std::string result;
    result.reserve(text.size());
    for (const char zeichen : text) {
        if (set.find(zeichen) != std::string_view::npos) {
            result += ersatz;
        } else {
            result += zeichen;
        }
    }
    return result;
}

std::string replaceAllCopy(std::string_view text, std::string_view suche, std::string_view ersatz) {
    return boost::algorithm::replace_all_copy(std::string(text), suche, ersatz);
}

std::string stripFirstAndLast(std::string_view text) {
    return text.size() < 2 ? std::string() : std::string(text.substr(1, text.size() - 2));
}

std::int32_t parseLong(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    std::size_t position = text.find_first_not_of(kWhiteSpace);
    if (position == std::string_view::npos) return 0;
    const bool negative = text[position] == '-';
    if (text[position] == '-' || text[position] == '+') ++position;

    // Accumulated as a magnitude beyond the 32-bit range, so that the bound is reached and not wrapped.
    constexpr std::int64_t kMaxMagnitude = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; position < text.size() && text[position] >= '0' && text[position] <= '9'; ++position) {
        magnitude = std::min(magnitude * 10 + (text[position] - '0'), kMaxMagnitude);
    }
    if (negative) return static_cast<std::int32_t>(-magnitude);
    return static_cast<std::int32_t>(std::min(magnitude, kMaxMagnitude - 1));
}

}  // namespace vindelrules_39_0
