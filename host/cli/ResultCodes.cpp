/*
 * Translates a plug-in or print-engine code for the end of a run. meaningOf searches a table for
 * the text, and exitStatusOf picks one of three statuses. The two work apart, so a new table row
 * changes the text of a code but leaves its status at EXIT_FAILED.
 */
#include "host/cli/ResultCodes.h"

#include "host/standin/print/PrintEngineCodes.h"

namespace tavo::cli {

namespace {

struct Meaning {
    std::int32_t code;
    const char* text;
};

// These three are named because exitStatusOf tests them too; the other codes need only a row.
constexpr std::int32_t kOk = 0;
constexpr std::int32_t kFehler = 610001002;
constexpr std::int32_t kHinweise = 610001003;

constexpr Meaning kMeanings[] = {
    {kOk, "success"},
    {610001001, "general failure"},
    {kFehler, "errors found"},
    {kHinweise, "only hints found"},
    {610001008, "no select list available"},
    {610001014, "working or temporary directory not determinable"},
    {610001017, "inconsistent state"},
    {610001018, "operation not supported"},
    {610001019, "test date set for a real case"},
    {610001032, "internal error"},
    {610001038, "no text for the recipient's state"},
    {610001053, "path not resolvable"},
    {610001861, "test date not readable"},
    {610001865, "payload ticket repeated"},
    {610001866, "header versions of the blocks differ"},
    {610001867, "recipients belong to different states"},
    {610001869, "recipient not of type F"},
    {610301001, "no payload reader"},
    {610301006, "document or payload unreadable"},
    {610301106, "payload holds a field marked as inserted"},
    {610301109, "several payloads in one block"},
    {610301110, "several blocks where collective data are not allowed"},
    {610301252, "no data part"},
    {610501004, "PDF file not writable"},
    // The host's print engine.
    {standin::print::kPageDescriptionUnreadable, "page description unreadable"},
    {standin::print::kUnknownClass, "unknown print class"},
    {standin::print::kUnknownElement, "unknown print element"},
    {standin::print::kUnknownCondition, "unknown print condition"},
    {standin::print::kWrongClassKind, "print class of the wrong kind"},
    {standin::print::kFixationFailed, "print preparation failed"},
    {standin::print::kPdfNotWritten, "PDF not written"},
    {standin::print::kRenderingFailed, "rendering failed"},
};

}  // namespace

const char* meaningOf(std::int32_t code) {
    for (const Meaning& meaning : kMeanings) {
        // The first matching row wins, so a code should have one row. The text is a string literal
        // and stays valid for the whole run.
        if (meaning.code == code) return meaning.text;
    }
    return "unknown failure";
}

int exitStatusOf(std::int32_t code) {
    // Hints alone count as success for a calling script, while a code without a row ends as
    // EXIT_FAILED.
    if (code == kOk || code == kHinweise) return EXIT_OK;
    if (code == kFehler) return EXIT_ERRORS;
    return EXIT_FAILED;
}

}  // namespace tavo::cli
