/*
 * Copies template text from left to right, replaces each placeholder on the way, and calls itself
 * for values that are template text.
 */
#include "host/standin/print/TemplateText.h"

namespace tavo::standin::print {

namespace {

void expandInto(std::string& out, std::string_view text, const VariableStore& variables, std::int32_t depth) {
    std::size_t position = 0;
    while (true) {
        const std::size_t start = text.find("${", position);
        if (start == std::string_view::npos) {
            out.append(text.substr(position));
            return;
        }
        out.append(text.substr(position, start - position));
        // The name ends at the first brace, so placeholders do not nest.
        const std::size_t end = text.find('}', start + 2);
        // Text before the open "${" is already copied; the rest is dropped, so "Sum ${x" gives
        // "Sum ".
        if (end == std::string_view::npos) return;
        const VariableStore::Entry* entry = variables.find(std::string(text.substr(start + 2, end - start - 2)));
        if (entry != nullptr) {
            const std::string value = printedValue(entry->value);
            // A template variable a with the text "${a}" is expanded down to depth 8, where "${a}"
            // is inserted literally.
            if (entry->templateText && depth < kMaxExpansionDepth)
                expandInto(out, value, variables, depth + 1);
            else
                out.append(value);
        }
        position = end + 1;
    }
}

}  // namespace

std::string expandTemplateText(std::string_view text, const VariableStore& variables) {
    std::string out;
    expandInto(out, text, variables, 0);
    return out;
}

}  // namespace tavo::standin::print
