// tavo: the verbs of a tax-filing plug-in over the stand-in host.
#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "host/cli/Commands.h"
#include "host/cli/ResultCodes.h"

namespace {

using tavo::cli::CommonOptions;

// The options that every verb takes after it.
void addCommonOptions(CLI::App& verb, CommonOptions& options) {
    // Without allow_extra_args(false) a vector option goes on taking the words after it: in
    // "select-list --set a=b X" the field X would become a second setting.
    verb.add_option("--set", options.settings, "Sets a host setting, KEY=VALUE (repeatable)")->allow_extra_args(false);
    verb.add_option("--log-level", options.logLevel, "Lowest level of the host log shown on stderr, 0 to 4")
        ->check(CLI::Range(0, 4))
        ->capture_default_str();
}

// The command itself; exceptions leave it.
int runCommand(int argc, char** argv) {
    CLI::App app("The services of a tax-filing plug-in, over a stand-in host.", "tavo");
    // Exactly one verb must be given; the last return of this function, which tests nothing,
    // relies on it.
    app.require_subcommand(1);

    // The verbs share these variables: `options` is bound to each verb, and `file` to both check
    // and print. They must live until parse is done, which fills them through references for the
    // verb that was given.
    CommonOptions options;
    std::string file;
    std::string only = "all";
    std::string directory;
    std::optional<std::string> field;
    std::string pdf;
    bool preview = false;

    CLI::App* check = app.add_subcommand("check", "Read and process a transfer document; stdout gets the result XML");
    check->add_option("FILE", file, "The transfer document, or - for stdin")->required();
    // The check applies to given values only, so the default "all" stands although "--only all" is
    // refused.
    check->add_option("--only", only, "Only error entries or only hint entries in the result XML")
        ->check(CLI::IsMember({"errors", "hints"}));
    addCommonOptions(*check, options);

    CLI::App* print = app.add_subcommand(
        "print", "Read and process a transfer document and, without errors, print one PDF per payload block");
    print->add_option("FILE", file, "The transfer document, or - for stdin")->required();
    print
        ->add_option("--pdf", pdf,
                     "The PDF file to write; with several blocks each file name gets the block's ticket, or "
                     "takes it in place of %t")
        ->required();
    print->add_flag("--preview", preview, "Print a preview rather than the live print");
    addCommonOptions(*print, options);

    CLI::App* info = app.add_subcommand("info", "Versions, registrations with attributes, processing information");
    addCommonOptions(*info, options);

    CLI::App* schemas = app.add_subcommand("schemas", "Create DIR and write the schemas of the transfer document");
    schemas->add_option("DIR", directory, "The folder to write to")->required();
    addCommonOptions(*schemas, options);

    CLI::App* selectList = app.add_subcommand("select-list", "The select-list XML of one field or of all fields");
    // `field` stays without a value when FIELD is absent, and runSelectList then asks for all
    // fields.
    selectList->add_option("FIELD", field, "The field identifier; all fields without it");
    addCommonOptions(*selectList, options);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help also arrives here as an exception; exit prints the fitting text and answers 0 for
        // it. Its other numbers become EXIT_FAILED, so that a wrong command line cannot be taken
        // for status 1, a submission with errors.
        const int status = app.exit(e);
        return status == 0 ? tavo::cli::EXIT_OK : tavo::cli::EXIT_FAILED;
    }

    if (check->parsed()) {
        const auto kind = only == "errors"  ? tavo::cli::Only::Errors
                          : only == "hints" ? tavo::cli::Only::Hints
                                            : tavo::cli::Only::All;
        return tavo::cli::runCheck(options, file, kind);
    }
    if (print->parsed()) return tavo::cli::runPrint(options, file, pdf, preview);
    if (info->parsed()) return tavo::cli::runInfo(options);
    if (schemas->parsed()) return tavo::cli::runSchemas(options, directory);
    return tavo::cli::runSelectList(options, field);
}

}  // namespace

// Whatever escapes the command line's set-up or a verb ends the run with one line and the failure status,
// never with an abort.
int main(int argc, char** argv) {
    // The verbs already turn a std::exception into a status; this is for failures outside them,
    // such as in building the options, and for exceptions of other types.
    try {
        return runCommand(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "tavo: " << e.what() << std::endl;
    } catch (...) {
        std::cerr << "tavo: an unknown failure" << std::endl;
    }
    return tavo::cli::EXIT_FAILED;
}
