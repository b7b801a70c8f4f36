#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "host/api/HostFactories.h"
#include "host/standin/HostContext.h"
#include "host/standin/HostError.h"
#include "host/standin/PluginLibrary.h"
#include "host/standin/StreamLogger.h"
#include "host/standin/TerminalProgress.h"

namespace {

namespace iface = tavo::plugin2::iface;
using namespace tavo::standin;

TEST(HostObjects, GiveTheSettingsOfAContextAndTheInstalledLogger) {
    HostSettings settings;
    HostContext context(settings);
    EXPECT_EQ(iface::fromFactory<iface::FACTORY_SETTINGS>(iface::getFactoryFuncById(iface::FACTORY_SETTINGS), &context),
              &settings);
    EXPECT_EQ(iface::fromFactory<iface::FACTORY_SETTINGS>(iface::getFactoryFuncById(iface::FACTORY_SETTINGS), nullptr),
              nullptr);

    const iface::FactoryFunc logger = iface::getFactoryFuncById(iface::FACTORY_LOGGER);
    EXPECT_EQ(iface::fromFactory<iface::FACTORY_LOGGER>(logger, nullptr), nullptr);
    std::ostringstream out;
    StreamLogger sink(out, iface::LOG_WARNING);
    {
        const LoggerInstallation installation(sink);
        iface::IHostLogger* installed = iface::fromFactory<iface::FACTORY_LOGGER>(logger, nullptr);
        ASSERT_EQ(installed, &sink);
        installed->log(iface::LOG_PROGRESS, "nicht gezeigt");
        installed->log(iface::LOG_ERROR, "gezeigt");
    }
    EXPECT_EQ(out.str(), "[error] gezeigt\n");
    EXPECT_EQ(iface::fromFactory<iface::FACTORY_LOGGER>(logger, nullptr), nullptr);

    EXPECT_NE(std::unique_ptr<iface::IFileSystemObject>(iface::fromFactory<iface::FACTORY_FILE_SYSTEM>(
                  iface::getFactoryFuncById(iface::FACTORY_FILE_SYSTEM), &context)),
              nullptr);
    EXPECT_EQ(iface::getFactoryFuncById(2), nullptr);
}

TEST(HostObjects, ShowProgressOfSeveralBlocksOnATerminalOnly) {
    std::ostringstream shown;
    TerminalProgress terminal(shown, true);
    terminal.report(iface::PROGRESS_READING, 0, 1);
    terminal.report(iface::PROGRESS_READING, 1, 1);
    EXPECT_EQ(shown.str(), "");
    terminal.report(iface::PROGRESS_PROCESSING, 1, 2);
    terminal.report(iface::PROGRESS_PROCESSING, 2, 2);
    EXPECT_EQ(shown.str(), "\rchecking block 1 of 2\rchecking block 2 of 2\n");

    std::ostringstream hidden;
    TerminalProgress pipe(hidden, false);
    pipe.report(iface::PROGRESS_PROCESSING, 1, 5);
    EXPECT_EQ(hidden.str(), "");
}

TEST(HostObjects, CallServiceTurnsWhateverLeavesAServiceIntoAHostError) {
    EXPECT_EQ(callService("read", [] { return 7; }), 7);
    try {
        callService("process", []() -> int { throw std::logic_error("kaputt"); });
        FAIL();
    } catch (const HostError& e) {
        EXPECT_STREQ(e.what(), "process threw: kaputt");
    }
    EXPECT_THROW(callService("print", []() -> int { throw 42; }), HostError);
}

TEST(HostObjects, ALibraryThatDoesNotLoadIsAHostError) {
    EXPECT_THROW(PluginLibrary("/nonexistent/libplugin.so"), HostError);
}

}  // namespace
