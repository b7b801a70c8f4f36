/*
 * Checks how variables in template text are expanded, over a local store whose parent is a global
 * one. Template variables are expanded again inside the result, while string and integer values
 * are inserted as they stand.
 */
#include "host/standin/print/TemplateText.h"

#include <gtest/gtest.h>

#include <string>

#include "host/standin/print/VariableStore.h"

namespace {

using tavo::standin::print::expandTemplateText;
using tavo::standin::print::VariableStore;

struct ExpansionCase {
    const char* text;
    const char* expanded;
};

TEST(TemplateText, ExpandsVariablesButNoValueThatIsNotTemplateText) {
    VariableStore global(1, nullptr);
    global.setTemplateVariable("gruss", "Hallo ${name}");
    global.setTemplateVariable("kette", "[${gruss}]");
    // Refers to itself; the expected text shows that expansion stops at a limit and leaves the
    // innermost ${kreis} as text.
    global.setTemplateVariable("kreis", "<${kreis}>");
    global.setStringVariable("name", "${gruss}");
    global.setIntVariable("seite", 3);
    global.setTemplateVariable("ueberschrieben", "${seite}");
    VariableStore local(2, &global);
    // Hides the global template of the same name, so the result is the literal ${seite} and not 3.
    local.setStringVariable("ueberschrieben", "${seite}");

    const ExpansionCase kCases[] = {
        {"Seite ${seite}", "Seite 3"},
        {"${gruss}!", "Hallo ${gruss}!"},
        {"${kette}", "[Hallo ${gruss}]"},
        {"${kreis}", "<<<<<<<<<${kreis}>>>>>>>>>"},
        {"${ueberschrieben}", "${seite}"},
        {"a${unbekannt}b", "ab"},
        {"${}", ""},
        {"offen ${seite", "offen "},
        {"$ {seite} $$", "$ {seite} $$"},
    };
    for (const auto& [text, expanded] : kCases) EXPECT_EQ(expandTemplateText(text, local), expanded) << text;
}

}  // namespace
