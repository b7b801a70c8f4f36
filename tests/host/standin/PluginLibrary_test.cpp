// The real plug-in library through the loader: loaded twice in one process, and shared by threads.
#include "host/standin/PluginLibrary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <latch>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "host/standin/HostSettings.h"
#include "host/standin/Submission.h"
#include "tests/support/SourceFile.h"

// LeakSanitizer comes with AddressSanitizer, whose macro differs between compilers.
#if defined(__SANITIZE_ADDRESS__)
#define TAVO_WITH_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVO_WITH_LEAK_CHECK 1
#endif
#endif
#if defined(TAVO_WITH_LEAK_CHECK)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using tavo::standin::HostSettings;
using tavo::standin::PluginLibrary;

struct Example {
    const char* file;
    std::int32_t code;
};

const Example kExamples[] = {{"voranmeldung.xml", 0},
                             {"dauerfristverlaengerung.xml", 0},
                             {"sondervorauszahlung.xml", 0},
                             {"mehrere-bloecke.xml", 0},
                             {"fehler-und-hinweise.xml", 610001002}};

/// What one check answered; a failure of the host is kept as its text, so that threads can report it.
struct Outcome {
    std::int32_t code = 0;
    std::string ergebnisXml;
    std::string failure;
    bool operator==(const Outcome&) const = default;
};

std::vector<std::string> exampleDocuments() {
    std::vector<std::string> documents;
    for (const Example& example : kExamples)
        documents.push_back(tavo::test::readSourceFile(std::filesystem::path("examples") / example.file));
    return documents;
}

/// Checks each document with one new data-processing service of the library.
std::vector<Outcome> checkAll(PluginLibrary& library, const std::vector<std::string>& documents) {
    std::vector<Outcome> outcomes;
    try {
        HostSettings settings;
        auto service = library.createDataProcessing(settings);
        for (const std::string& document : documents) {
            const tavo::standin::CheckResult result = tavo::standin::check(*service, document, {});
            outcomes.push_back({result.code, result.ergebnisXml, ""});
        }
    } catch (const std::exception& e) {
        outcomes.push_back({-1, "", e.what()});
    }
    return outcomes;
}

void expectExampleCodes(const std::vector<Outcome>& outcomes) {
    ASSERT_EQ(outcomes.size(), std::size(kExamples)) << outcomes.back().failure;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        EXPECT_EQ(outcomes[i].code, kExamples[i].code) << kExamples[i].file;
        EXPECT_NE(outcomes[i].ergebnisXml.find("<TavoBearbeiteVorgang"), std::string::npos) << kExamples[i].file;
    }
}

/// Whether memory has become unreachable; without LeakSanitizer nothing is looked for.
bool leaksFound() {
#if defined(TAVO_WITH_LEAK_CHECK)
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

TEST(PluginLibrary, LoadsChecksAndUnloadsTwiceWithoutLeaking) {
    const std::vector<std::string> documents = exampleDocuments();
    std::vector<Outcome> loads[2];
    for (std::vector<Outcome>& outcomes : loads) {
        PluginLibrary library(TAVO_PLUGIN_LIBRARY);
        outcomes = checkAll(library, documents);
    }
    expectExampleCodes(loads[0]);
    EXPECT_EQ(loads[1], loads[0]);
    EXPECT_FALSE(leaksFound());
}

// Each thread makes its own service as soon as all are ready, so that the plug-in's first use of its shared
// tables happens in several threads at once; the answers must be those of one thread alone.
TEST(PluginLibrary, ServesThreadsThatCheckAtOnceFromAColdStart) {
    constexpr std::size_t kThreads = 8;
    const std::vector<std::string> documents = exampleDocuments();
    PluginLibrary library(TAVO_PLUGIN_LIBRARY);

    std::vector<std::vector<Outcome>> perThread(kThreads);
    std::latch ready(kThreads);
    {
        std::vector<std::jthread> threads;
        threads.reserve(kThreads);
        for (std::vector<Outcome>& outcomes : perThread) {
            threads.emplace_back([&] {
                ready.arrive_and_wait();
                outcomes = checkAll(library, documents);
            });
        }
    }
    const std::vector<Outcome> alone = checkAll(library, documents);
    expectExampleCodes(alone);
    for (std::size_t t = 0; t < kThreads; ++t) EXPECT_EQ(perThread[t], alone) << "thread " << t;
}

}  // namespace
