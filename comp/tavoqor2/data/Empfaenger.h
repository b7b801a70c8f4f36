#pragma once

#include <string>
#include <string_view>

namespace tavo::qor2 {

class QORDaten;

/// The recipient of a payload block as every check, comparison, enrichment and print reads it: the text
/// of the header's Empfaenger and its type attribute (id), each without the blanks, tabs and line breaks
/// around it. An editor that pretty-prints the transfer document puts the number on a line of its own,
/// and that recipient must mean what the one-line form means everywhere.
struct Empfaenger {
    /// Trims both texts with the set that the content checks use for every header value.
    Empfaenger(std::string_view empfaenger, std::string_view empfaengerId);

    /// Whether the recipient is a tax office (type "F"), whose text is its four-digit number.
    bool istFinanzamt() const;
    /// The number of the federal state: the first two characters of the text (all of it when shorter).
    std::string landesnummer() const { return text.substr(0, 2); }

    std::string text;
    std::string id;
};

/// The recipient of the block's header.
Empfaenger empfaengerOf(const QORDaten& block);

}  // namespace tavo::qor2
