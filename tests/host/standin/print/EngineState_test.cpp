#include "host/standin/print/EngineState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using tavo::print2::SCOPE_LOCAL;
using tavo::standin::print::EngineState;

// The attendants count on this: a field reads what its block set, writes back to the block through the
// enclosing store, and leaves nothing of its own to the next field.
TEST(EngineState, AFieldSeesItsBlockAndWritesToItThroughTheEnclosingStore) {
    EngineState state;
    EXPECT_EQ(state.getVariables(SCOPE_LOCAL), nullptr);
    state.global().setStringVariable("global", "g");
    {
        EngineState::LocalScope block(state);
        block.variables().setIntVariable("erstesFeld", 1);
        EXPECT_EQ(state.getEnclosingVariables(SCOPE_LOCAL), nullptr);
        {
            EngineState::LocalScope field(state);
            tavo::print2::FormatStateVariables& local = *state.getVariables(SCOPE_LOCAL);
            std::int32_t erstesFeld = 0;
            std::string text;
            EXPECT_TRUE(local.getIntVariable("erstesFeld", erstesFeld) && erstesFeld == 1);
            EXPECT_FALSE(local.getStringVariable("erstesFeld", text));
            EXPECT_TRUE(local.getStringVariable("global", text) && text == "g");
            state.getEnclosingVariables(SCOPE_LOCAL)->setIntVariable("erstesFeld", 0);
            local.setStringVariable("feld.kz", "81");
        }
        {
            EngineState::LocalScope field(state);
            std::int32_t erstesFeld = 1;
            EXPECT_TRUE(state.getVariables(SCOPE_LOCAL)->getIntVariable("erstesFeld", erstesFeld) && erstesFeld == 0);
            EXPECT_FALSE(state.getVariables(SCOPE_LOCAL)->isVariableSet("feld.kz"));
            EXPECT_NE(state.getVariables(SCOPE_LOCAL)->getContextId(), block.variables().getContextId());
        }
    }
    EXPECT_EQ(state.getVariables(SCOPE_LOCAL), nullptr);
    EXPECT_FALSE(state.global().isVariableSet("erstesFeld"));
}

}  // namespace
