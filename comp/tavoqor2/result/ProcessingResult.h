#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "comp/tavoqor2/result/ResultEntry.h"

namespace tavo::qor2 {

class ProcessingContext;

/// The errors and hints that one process call collects for the result XML, after those of an earlier
/// result XML that the host handed in, together with three texts for the success element and the
/// process operation's second output. The plug-in sets none of the three texts; they start empty.
class ProcessingResult {
public:
    /// Reads the entries of an earlier result XML back; an empty text gives an empty result.
    /// Throws XmlError, after a log line, when the text cannot be read.
    explicit ProcessingResult(const std::string& ergebnisXml = {});

    /// Appends an error entry of a ticket with an id (in decimal) and a message; the other texts stay empty.
    void addFehler(const std::string& ticket, std::int32_t fehlerId, const std::string& text);
    /// As addFehler, with the host's message text of the id.
    void addFehlerById(const std::string& ticket, std::int32_t fehlerId, const ProcessingContext& context);
    void addFehlerEintrag(const ResultEntry& entry) { fehler_.push_back(entry); }
    void addHinweisEintrag(const ResultEntry& entry) { hinweise_.push_back(entry); }

    std::size_t getFehlerCount() const { return fehler_.size(); }
    std::size_t getHinweisCount() const { return hinweise_.size(); }
    /// The entry at a position; throws std::out_of_range at or beyond the count.
    const ResultEntry& getFehlerEintrag(std::size_t position) const;
    const ResultEntry& getHinweisEintrag(std::size_t position) const;

    const std::string& getTelenummer() const { return telenummer_; }
    const std::string& getOrdnungsbegriff() const { return ordnungsbegriff_; }
    const std::string& getZusatzText() const { return zusatzText_; }
    void setTelenummer(const std::string& text) { telenummer_ = text; }
    void setOrdnungsbegriff(const std::string& text) { ordnungsbegriff_ = text; }
    void setZusatzText(const std::string& text) { zusatzText_ = text; }

private:
    std::vector<ResultEntry> fehler_;
    std::vector<ResultEntry> hinweise_;
    std::string telenummer_;
    std::string ordnungsbegriff_;
    std::string zusatzText_;
};

}  // namespace tavo::qor2
