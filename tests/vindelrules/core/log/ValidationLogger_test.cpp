/*
 * Runs ValidationLogger over a recording ILogger and compares the lines that arrive there. One
 * helper issues the same fixed sequence of rule and duration messages in three situations: trace
 * on, trace off and no logger at all. With trace on, six lines are expected in call order; with
 * trace off, none. The plain level methods are checked separately, because they pass their text on
 * whatever the trace answer is.
 */
#include "vindelrules/core/log/ValidationLogger.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <string>
#include <vector>

#include "vindelrules/core/ILogger.h"
#include "vindelrules/core/identifiers/RtExternalIdentifier.h"
#include "vindelrules/model/IDaten.h"

using namespace vindelrules_39_0;

namespace {

/// Records "level: text" and counts how often trace is asked.
class RecordingLogger : public ILogger {
public:
    explicit RecordingLogger(bool trace) : trace_(trace) {}

    void debug(const std::string& text) const override { lines.push_back("debug: " + text); }
    void info(const std::string& text) const override { lines.push_back("info: " + text); }
    void trace(const std::string& text) const override { lines.push_back("trace: " + text); }
    void warn(const std::string& text) const override { lines.push_back("warn: " + text); }
    void error(const std::string& text) const override { lines.push_back("error: " + text); }
    void fatal(const std::string& text) const override { lines.push_back("fatal: " + text); }
    // The level answers alternate between true and false, so a ValidationLogger that asks the
    // wrong neighbouring level gives a visibly different result.
    bool isDebugEnabled() const override { return true; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override {
        ++traceQuestions;
        return trace_;
    }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return true; }

    // Mutable because the logging methods of ILogger are const and still have to record.
    mutable std::vector<std::string> lines;
    mutable int traceQuestions = 0;

private:
    bool trace_;
};

// Supplies the location text of a fired rule. The prefix shows that the text comes from toString
// of the data: the field /A/Kz81 turns up as Block1/A/Kz81.
class LocationDaten : public IDaten {
public:
    std::string getWert(const IIdentifier&) const override { return {}; }
    std::string toString(const IIdentifier& feld) const override { return "Block1" + feld.getName(); }
    std::unique_ptr<IDatenIterator> iterator() const override { return nullptr; }
    void setWert(const IIdentifier&, std::string) override {}
};

// Issues six messages in an order the tests rely on when they index the recorded lines. The call
// to now() writes no line itself, and its result serves all three duration calls.
void writeEveryTraceLine(const ValidationLogger& log) {
    log.logRegelNichtAusgewertet("R1", "Grund.");
    log.logRegelFeuert("R2", RtExternalIdentifier("/A/Kz81", {1, 1}, NUMBER_NONE), LocationDaten());
    log.logRegelGeprueft("R3");
    const auto start = log.now();
    log.logDauer("Regeln", start);
    log.logDauerMitIndex("Regel", 1, start);
    log.logDauerMitIndex("Regel", 3, start);
}

}  // namespace

TEST(ValidationLogger, WritesRuleLinesOnlyUnderTrace) {
    RecordingLogger logger(true);
    const ValidationLogger log(&logger);
    writeEveryTraceLine(log);
    // Fatal on a wrong count, since the checks below index up to element 5.
    ASSERT_EQ(logger.lines.size(), 6u);
    // The first two lines arrive at info level although the recorder answers false to
    // isInfoEnabled, so that answer does not hold them back.
    EXPECT_EQ(logger.lines[0], "info: Regel <R1> wird nicht ausgewertet. Grund.");
    EXPECT_EQ(logger.lines[1], "info: Regel 'R2' feuert fuer 'Block1/A/Kz81'");
    EXPECT_EQ(logger.lines[2], "trace: Regel 'R3' wird geprueft.");
    // The durations vary; their frame does not, and index 1 writes what logDauer writes.
    const auto durationOf = [](const std::string& line, const std::string& prefix) {
        EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
        EXPECT_TRUE(line.ends_with(" microsec")) << line;
        // The 9 is the length of " microsec" with its leading space. For "trace: Regeln: 12
        // microsec" that gives 26 - 15 - 9 = 2 characters, the digits "12".
        const std::string digits = line.substr(prefix.size(), line.size() - prefix.size() - 9);
        EXPECT_FALSE(digits.empty());
        EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << line;
    };
    durationOf(logger.lines[3], "trace: Regeln: ");
    durationOf(logger.lines[4], "trace: Regel: ");
    durationOf(logger.lines[5], "trace: Regel(3): ");
    // Six written lines and one clock reading share a single isTraceEnabled question.
    EXPECT_EQ(logger.traceQuestions, 1) << "asked once per run";
}

TEST(ValidationLogger, WithoutTraceWritesNothingAndReadsNoClock) {
    RecordingLogger logger(false);
    const ValidationLogger log(&logger);
    EXPECT_TRUE(log.now().is_not_a_date_time());
    writeEveryTraceLine(log);
    // The return value tells the caller whether the line was written.
    EXPECT_FALSE(log.logRegelFeuert("R", RtExternalIdentifier("/A", {1}, NUMBER_NONE), LocationDaten()));
    EXPECT_TRUE(logger.lines.empty());
    // A start from the clock still writes nothing once trace is off.
    log.logDauer("Regeln", boost::posix_time::microsec_clock::local_time());
    EXPECT_TRUE(logger.lines.empty());
}

TEST(ValidationLogger, ForwardsThePlainLevels) {
    RecordingLogger logger(false);
    const ValidationLogger log(&logger);
    // Trace is off in this recorder, yet "t" arrives: the plain methods leave filtering to the
    // wrapped logger.
    log.info("i");
    log.trace("t");
    log.debug("d");
    log.error("e");
    log.fatal("f");
    log.warn("w");
    EXPECT_EQ(logger.lines,
              (std::vector<std::string>{"info: i", "trace: t", "debug: d", "error: e", "fatal: f", "warn: w"}));
    EXPECT_TRUE(log.isDebugEnabled());
    EXPECT_FALSE(log.isInfoEnabled());
    EXPECT_TRUE(log.isWarnEnabled());
    EXPECT_FALSE(log.isErrorEnabled());
    EXPECT_TRUE(log.isFatalEnabled());
    EXPECT_EQ(log.getLogger(), &logger);
}

// Without a logger there are no lines to inspect. The test shows that each call returns normally
// and that the level questions answer false.
TEST(ValidationLogger, NullLoggerDropsEverything) {
    const ValidationLogger log(nullptr);
    writeEveryTraceLine(log);
    log.error("e");
    EXPECT_FALSE(log.isTraceEnabled());
    EXPECT_FALSE(log.isErrorEnabled());
}
