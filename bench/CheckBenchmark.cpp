// Times one submission of a transfer document with 1, 1,000 and 10,000 payload blocks: read plus process
// through the data-processing service of the real plug-in library, loaded as the `tavo` command loads it,
// and beside it one bare SAX2 pass of Xerces over the same bytes (no validation, an empty handler). The
// ratio of the two says what the plug-in adds to the parsing that it cannot avoid.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "bench/BenchDocuments.h"
#include "host/standin/HostSettings.h"
#include "host/standin/PluginLibrary.h"
#include "host/standin/StreamLogger.h"
#include "host/standin/Submission.h"

namespace tavo::bench {

namespace {

constexpr std::int32_t kBlockCounts[] = {1, 1000, 10000};

// A stream that drops what it is given: the host log costs its formatting, as on a terminal, but writes
// nothing that would disturb the timings.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char* /*text*/, std::streamsize count) override { return count; }
};

void checkThroughService(benchmark::State& state, standin::PluginLibrary& library, const std::string& document) {
    standin::HostSettings settings;
    auto service = library.createDataProcessing(settings);
    std::int32_t code = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        std::string copy = document;
        state.ResumeTiming();
        code = standin::check(*service, std::move(copy), standin::Auftrag{}).code;
    }
    if (code != 0) state.SkipWithError(("the service answered " + std::to_string(code)).c_str());
}

class EmptyHandler : public xercesc::DefaultHandler {};

void bareSaxPass(benchmark::State& state, const std::string& document) {
    using xercesc::XMLUni;
    std::unique_ptr<xercesc::SAX2XMLReader> parser(xercesc::XMLReaderFactory::createXMLReader());
    parser->setFeature(XMLUni::fgSAX2CoreValidation, false);
    parser->setFeature(XMLUni::fgXercesSchema, false);
    parser->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    EmptyHandler handler;
    parser->setContentHandler(&handler);
    parser->setErrorHandler(&handler);
    for ([[maybe_unused]] auto _ : state) {
        xercesc::MemBufInputSource input(reinterpret_cast<const XMLByte*>(document.data()), document.size(), "document",
                                         false);
        parser->parse(input);
    }
}

void registerBenchmarks(standin::PluginLibrary& library, const std::vector<std::string>& documents) {
    for (std::size_t i = 0; i < documents.size(); ++i) {
        const std::string& document = documents[i];
        const std::int32_t blocks = kBlockCounts[i];
        // Items are blocks, so that the report gives the cost per block beside the time per document.
        benchmark::RegisterBenchmark(("check/" + std::to_string(blocks)).c_str(), [&library, &document,
                                                                                   blocks](benchmark::State& state) {
            checkThroughService(state, library, document);
            state.SetItemsProcessed(state.iterations() * blocks);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("bare_sax/" + std::to_string(blocks)).c_str(), [&document,
                                                                                      blocks](benchmark::State& state) {
            bareSaxPass(state, document);
            state.SetItemsProcessed(state.iterations() * blocks);
        })->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

}  // namespace tavo::bench

int main(int argc, char** argv) {
    using namespace tavo;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    try {
        bench::NullBuffer dropped;
        std::ostream nowhere(&dropped);
        standin::StreamLogger logger(nowhere, plugin2::iface::LOG_ERROR);
        standin::LoggerInstallation installation(logger);
        standin::PluginLibrary library(TAVO_PLUGIN_PATH);

        const std::string example = bench::readFile(TAVO_EXAMPLE_DOCUMENT);
        std::vector<std::string> documents;
        for (std::int32_t blocks : bench::kBlockCounts) documents.push_back(bench::multiplyBlocks(example, blocks));
        bench::registerBenchmarks(library, documents);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    } catch (const std::exception& e) {
        std::cerr << "tavo_bench: " << e.what() << std::endl;
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
