#pragma once

#include <string>

namespace tavo::qor2 {

/// One error or hint of a submission, as the result XML carries it. The members are named after the
/// elements they become, in the order in which they are written; an empty text is left out of the
/// document (for an error's ticket "-" stands in its place).
struct ResultEntry {
    std::string nutzdatenticket;      ///< ticket of the payload block the entry belongs to
    std::string feldidentifikator;    ///< location of the field concerned
    std::string mehrfachzeilenindex;  ///< index of the repeated row
    std::string lfdNrVordruck;        ///< running number of the form
    std::string untersachbereich;     ///< sub-area
    std::string privateKennnummer;    ///< private identification number
    std::string regelName;            ///< name of the rule
    std::string fachlicheId;          ///< error or hint id, as decimal text
    std::string text;                 ///< message text

    bool operator==(const ResultEntry&) const = default;
};

}  // namespace tavo::qor2
