/*
 * Exercises logging into the host: single lines, a tracer that frames a scope with an entry and an
 * exit line, and an adapter that offers one method per severity. All of it ends in the log of the
 * current FakeHost, so the lifetime of that object decides which lines arrive.
 */
#include "comp/tavoqor2/log/HostLog.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "comp/tavoqor2/hostaccess/SettingKeys.h"
#include "comp/tavoqor2/log/QorLoggerAdapter.h"
#include "tests/comp/support/FakeHost.h"

using tavo::fakes::FakeHost;
using tavo::fakes::LogLine;
using tavo::qor2::QorLoggerAdapter;
using tavo::qor2::ScopeTrace;

TEST(ScopeTrace, BracketsTheScopeAlsoWhenAnExceptionLeavesIt) {
    FakeHost host;
    try {
        // The tracer lives inside the try block, so unwinding destroys it before the handler runs.
        // That is why the exit line is there although the scope was left by a throw.
        ScopeTrace trace(2, "tavo::qor2::readNutzdaten");
        tavo::qor2::hostLog(4, "innen");
        throw std::runtime_error("weg");
    } catch (const std::runtime_error&) {
    }
    const std::vector<LogLine> expected = {{2, "{{ Einstieg >>tavo::qor2::readNutzdaten<<"},
                                           {4, "innen"},
                                           {2, "}} Ausstieg >>tavo::qor2::readNutzdaten<<"}};
    EXPECT_EQ(host.logger.lines, expected);
}

// Without a host the factory gives no sink: a line written then is lost, not kept for a later sink, and a
// tracer made then stays silent to its end, because it writes to the sink it found when it was made.
TEST(HostLog, DropsLinesWithoutALogSink) {
    ASSERT_EQ(FakeHost::current(), nullptr);
    // The optional lets the tracer start before the host exists and end, through reset(), while
    // the host is alive; a plain local would outlive the host and prove nothing.
    std::optional<ScopeTrace> trace;
    trace.emplace(1, "ohne Host");
    EXPECT_NO_THROW(tavo::qor2::hostLog(4, "verloren"));

    FakeHost host;
    tavo::qor2::hostLog(4, "gezeigt");
    trace.reset();
    EXPECT_EQ(host.logger.lines, (std::vector<LogLine>{{4, "gezeigt"}}));
}

TEST(QorLoggerAdapter, PrefixesEveryLineAndMapsTheLevels) {
    FakeHost host;
    const QorLoggerAdapter adapter(nullptr);
    adapter.trace("t");
    adapter.debug("d");
    adapter.info("i");
    adapter.warn("abc");
    adapter.error("e");
    adapter.fatal("f");
    // Debug and info share level 1, error and fatal share level 4, and level 2 is not used by
    // these six methods.
    const std::vector<LogLine> expected = {{0, "QOR  t"},   {1, "QOR  d"}, {1, "QOR  i"},
                                           {3, "QOR  abc"}, {4, "QOR  e"}, {4, "QOR  f"}};
    EXPECT_EQ(host.logger.lines, expected);
}

TEST(QorLoggerAdapter, DebugAndTraceFollowTheSettingReadAnewEachTime) {
    FakeHost host;
    const QorLoggerAdapter adapter(nullptr);
    EXPECT_FALSE(adapter.isDebugEnabled());  // unknown to the host
    EXPECT_FALSE(adapter.isTraceEnabled());
    EXPECT_TRUE(adapter.isInfoEnabled());
    EXPECT_TRUE(adapter.isWarnEnabled());
    EXPECT_TRUE(adapter.isErrorEnabled());
    EXPECT_TRUE(adapter.isFatalEnabled());

    // The adapter made before the change sees the new value at once, so the flag is not cached.
    // One setting governs both debug and trace.
    host.settings.flags[tavo::qor2::setting::LOG_DEBUG] = true;
    EXPECT_TRUE(adapter.isDebugEnabled());
    EXPECT_TRUE(adapter.isTraceEnabled());
    host.settings.flags[tavo::qor2::setting::LOG_DEBUG] = false;
    EXPECT_FALSE(adapter.isDebugEnabled());
}

TEST(QorLoggerAdapter, WithoutSettingsDebugIsDisabled) {
    FakeHost host;
    host.offersSettings = false;
    // The flag is on, so the false below can only come from the host not offering its settings.
    host.settings.flags[tavo::qor2::setting::LOG_DEBUG] = true;
    const QorLoggerAdapter adapter(nullptr);
    EXPECT_FALSE(adapter.isDebugEnabled());
}
