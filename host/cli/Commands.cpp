/*
 * Carries out the verbs, each inside guarded, which turns a thrown failure into one stderr line
 * and EXIT_FAILED. A verb builds a CommandRun, gets a service from its library, calls it and
 * releases it before writing to stdout. Check, print and select-list hand text and code to
 * answerWithCode, which fixes the order of answer, code line and exit status; info and schemas
 * have no plug-in code to report and end with EXIT_OK. The run must stay alive until its service
 * is gone.
 */
#include "host/cli/Commands.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "host/api/IPluginHost.h"
#include "host/cli/CommandRun.h"
#include "host/cli/ResultCodes.h"
#include "host/standin/HostError.h"
#include "host/standin/Schemas.h"
#include "host/standin/Submission.h"

namespace tavo::cli {

namespace iface = plugin2::iface;

namespace {

// The facts a host asks a processing-information service for.
constexpr const char* kProcessingInfoKeys[] = {"verfahren",
                                               "datenArt",
                                               "allowNonAuthenticatedTransmission",
                                               "allowAuthenticatedTransmission",
                                               "allowPrinting",
                                               "validateXmlFull",
                                               "isBetaVersion"};

std::string readDocument(const std::string& file) {
    if (file == "-") {
        std::string content((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
        if (std::cin.bad()) throw UsageError("cannot read stdin");
        return content;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw UsageError("cannot read " + file + ": " + std::generic_category().message(errno));
    // Read in blocks, not character by character: a transfer document may hold tens of thousands of blocks.
    std::ostringstream content;
    // An empty file sets the fail bit of `content`, not of `in`, and so still gives an empty
    // document.
    content << in.rdbuf();
    if (in.bad()) throw UsageError("cannot read " + file);
    return std::move(content).str();
}

const char* serviceName(std::int32_t type) {
    switch (type) {
        case iface::SERVICE_SELECT_LIST:
            return "select list";
        case iface::SERVICE_DATA_PROCESSING:
            return "data processing";
        case iface::SERVICE_PROCESSING_INFO:
            return "processing information";
        case iface::SERVICE_SCHEMA_RESOLVER:
            return "schema resolver";
        default:
            return "unknown";
    }
}

// Writes the answer, as a whole line, and then the line of the code; output that cannot be written makes
// the run a failure.
int answerWithCode(std::string answer, std::int32_t code) {
    // An empty text stays empty, so a failure code leaves stdout without even a newline.
    if (!answer.empty() && answer.back() != '\n') answer.push_back('\n');
    try {
        writeAnswer(answer);
    } catch (const UsageError& e) {
        std::cerr << "tavo: " << e.what() << std::endl;
        // The code's line still appears, but the status is EXIT_FAILED even for a code of success,
        // because the caller did not get the answer.
        reportCode(code);
        return EXIT_FAILED;
    }
    return reportCode(code);
}

// Runs a verb and turns every failure of the host or the command line into one line and EXIT_FAILED.
template <class Verb>
int guarded(Verb&& verb) {
    // The verb's objects are destroyed while the exception unwinds, so the service and the run are
    // gone before the line is written. Something not derived from std::exception passes through to
    // main.
    try {
        return verb();
    } catch (const std::exception& e) {
        std::cerr << "tavo: " << e.what() << std::endl;
        return EXIT_FAILED;
    }
}

// What the caller asks of a submission: the kinds of entry in the result XML and, with the setting
// log.debug, the payload list in the host log.
standin::Auftrag auftragOf(CommandRun& run, Only only) {
    standin::Auftrag auftrag;
    // Each kind is switched off only by asking for the other: Errors gives true and false, Hints
    // false and true, All true for both.
    auftrag.fehlerGewuenscht = only != Only::Hints;
    auftrag.hinweisGewuenscht = only != Only::Errors;
    run.settings().getBool("log.debug", auftrag.nutzdatenProtokollieren);
    return auftrag;
}

}  // namespace

int runCheck(const CommonOptions& options, const std::string& file, Only only) {
    return guarded([&] {
        // The document is read before the run is built, so an unreadable file is reported without
        // loading the library.
        std::string document = readDocument(file);
        CommandRun run(options);
        const standin::Auftrag auftrag = auftragOf(run, only);
        auto service = run.library().createDataProcessing(run.settings());
        const standin::CheckResult result = standin::check(*service, std::move(document), auftrag);
        // Ends the service here rather than at the end of the block, so that anything it logs
        // while closing comes before the code's line, which is to be the last on stderr.
        service.reset();
        return answerWithCode(standin::isSuccessCode(result.code) ? result.ergebnisXml : std::string(), result.code);
    });
}

int runPrint(const CommonOptions& options, const std::string& file, const std::string& pdf, bool preview) {
    return guarded([&] {
        std::string document = readDocument(file);
        CommandRun run(options);
        // Print has no --only choice, so the result XML is asked for both errors and hints.
        standin::Auftrag auftrag = auftragOf(run, Only::All);
        auftrag.pdfDateiname = pdf;
        auftrag.vorschau = preview;
        auto service = run.library().createDataProcessing(run.settings());
        const standin::CheckResult result = standin::checkAndPrint(*service, std::move(document), auftrag);
        service.reset();
        return answerWithCode(standin::isSuccessCode(result.code) ? result.ergebnisXml : std::string(), result.code);
    });
}

int runInfo(const CommonOptions& options) {
    return guarded([&] {
        CommandRun run(options);
        const standin::PluginRegistry& registry = run.library().registry();
        // Everything is collected first, so a failure halfway leaves stdout empty instead of with
        // half a listing.
        std::ostringstream out;
        out << "versions\n"
            << "  product    " << registry.versions().product << '\n'
            << "  file       " << registry.versions().file << '\n'
            << "  interface  " << registry.versions().interface << '\n';
        out << "service types:";
        for (std::int32_t type : run.library().types()) out << ' ' << type;
        out << '\n';
        out << "registrations\n";
        for (const standin::Registration& registration : registry.registrations()) {
            out << "  type " << registration.serviceType << " (" << serviceName(registration.serviceType)
                << "): plug-in " << registration.pluginName << ", factory " << registration.factoryName << '\n';
            for (const auto& [label, value] : registration.attributes) out << "    " << label << " = " << value << '\n';
        }
        auto service = run.library().createProcessingInfo(run.settings());
        out << "processing information\n";
        for (const char* key : kProcessingInfoKeys) {
            // Starts empty for each key, so nothing of the previous one can show.
            std::string value;
            const bool known = standin::callService("get", [&] { return service->get(key, value); });
            out << "  " << key << " = " << (known ? value : "(none)") << '\n';
        }
        service.reset();
        writeAnswer(out.str());
        return EXIT_OK;
    });
}

int runSchemas(const CommonOptions& options, const std::string& directory) {
    return guarded([&] {
        CommandRun run(options);
        auto resolver = run.library().createSchemaResolver(run.settings());
        std::vector<standin::SchemaFile> schemas = standin::collectSchemas(*resolver);
        resolver.reset();
        // The basis schemas are appended last and so written last: when a name occurs twice, the
        // later file replaces the earlier one and its path is listed twice.
        for (standin::SchemaFile& basis : standin::basisSchemas()) schemas.push_back(std::move(basis));

        std::error_code error;
        std::filesystem::create_directories(directory, error);
        if (error) throw UsageError("cannot create " + directory + ": " + error.message());
        std::ostringstream written;
        for (const standin::SchemaFile& schema : schemas) {
            const std::filesystem::path path = std::filesystem::path(directory) / schema.name;
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(schema.content.data(), static_cast<std::streamsize>(schema.content.size()));
            // Closing flushes, and the stream keeps an earlier fault, so the one test after it
            // covers opening, writing and closing.
            out.close();
            if (!out) throw UsageError("cannot write " + path.string());
            written << path.string() << '\n';
        }
        // Paths are listed only after the last file succeeded; a failure earlier leaves the files
        // already written in the folder.
        writeAnswer(written.str());
        return EXIT_OK;
    });
}

int runSelectList(const CommonOptions& options, const std::optional<std::string>& field) {
    return guarded([&] {
        CommandRun run(options);
        auto service = run.library().createSelectList(run.settings());
        std::string xml;
        // No field and an empty field are the same call, the one for all fields.
        const std::int32_t code =
            standin::callService("getSelectList", [&] { return service->getSelectList(field.value_or(""), xml); });
        service.reset();
        return answerWithCode(standin::isSuccessCode(code) ? xml : std::string(), code);
    });
}

}  // namespace tavo::cli
