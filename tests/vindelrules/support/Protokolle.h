/*
 * Keeps reports and log lines in memory in order of arrival, so that a test can run code against
 * the two interfaces and read back what it was told. Errors and hints share one path, merke(),
 * which turns the arguments into a Bericht; log lines become pairs of level and text. The printing
 * helpers let GoogleTest show identifiers as text when a comparison fails.
 */
#pragma once

// A result sink and a logger that record what they receive, for the runtime tests.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "vindelrules/core/IErgebnis.h"
#include "vindelrules/core/ILogger.h"
#include "vindelrules/core/identifiers/RtExternalIdentifier.h"
#include "vindelrules/core/identifiers/RtInternalIdentifier.h"

namespace vindelrules_39_0 {

namespace testing {

/// "name[number](i1,i2,...)", for readable failures.
template <typename Identifier>
std::string zeige(const Identifier& identifier) {
    // Name "/Anm/Betrag", number 2 and indices 1 and 3 give "/Anm/Betrag[2](1,3)"; without indices
    // the parentheses stay empty.
    std::string text = identifier.getName() + "[" + std::to_string(identifier.getNumber()) + "](";
    for (std::size_t i = 0; i < identifier.getIndices().size(); ++i) {
        text += (i == 0 ? "" : ",") + std::to_string(identifier.getIndices()[i]);
    }
    return text + ")";
}

}  // namespace testing

// Has to stand in the namespace of the identifier types: GoogleTest finds PrintTo by
// argument-dependent lookup and would not see it inside the nested testing namespace.
inline void PrintTo(const RtExternalIdentifier& identifier, std::ostream* os) {
    *os << testing::zeige(identifier);
}
inline void PrintTo(const RtInternalIdentifier& identifier, std::ostream* os) {
    *os << testing::zeige(identifier) << identifier.getText();
}

}  // namespace vindelrules_39_0

namespace vindelrules_39_0::testing {

/// One reported error or hint.
struct Bericht {
    // True for an error, false for a hint. merke() fills the members by position, so their order
    // must not change without it.
    bool fehler = true;
    std::string regel;
    std::string id;
    RtExternalIdentifier feld{"", {}, NUMBER_NONE};
    std::string text;
    std::int32_t art = 0;
    std::vector<RtExternalIdentifier> felder1;
};

/// Records every report; `anzahl` counts the errors of a category, as a real sink does.
class ErgebnisProtokoll : public IErgebnis {
public:
    // The last two identifier sets are left unnamed and are not recorded; a test can look only at
    // the first.
    int hinweis(const std::string& regel, const std::string& id, const IIdentifier* feld, const std::string& text,
                std::int32_t art, const IdentifierSet& felder1, const IdentifierSet&, const IdentifierSet&) override {
        return merke(false, regel, id, feld, text, art, felder1);
    }
    int fehler(const std::string& regel, const std::string& id, const IIdentifier* feld, const std::string& text,
               std::int32_t art, const IdentifierSet& felder1, const IdentifierSet&, const IdentifierSet&) override {
        return merke(true, regel, id, feld, text, art, felder1);
    }
    // Counts afresh from the records on each call and leaves hints out: two errors and one hint of
    // category 3 give 2.
    int anzahl(std::int32_t art) const override {
        int n = 0;
        for (const Bericht& bericht : berichte) n += bericht.fehler && bericht.art == art ? 1 : 0;
        return n;
    }

    /// The ids in the order of reporting.
    std::vector<std::string> ids() const {
        std::vector<std::string> result;
        for (const Bericht& bericht : berichte) result.push_back(bericht.id);
        return result;
    }

    std::vector<Bericht> berichte;

private:
    int merke(bool fehler, const std::string& regel, const std::string& id, const IIdentifier* feld,
              const std::string& text, std::int32_t art, const IdentifierSet& felder1) {
        // Builds identifiers of its own instead of keeping the caller's pointers, which may not
        // outlive the call. `feld` is dereferenced and must not be null.
        Bericht bericht{fehler, regel, id, RtExternalIdentifier(*feld), text, art, {}};
        for (const IIdentifier* f : felder1) bericht.felder1.emplace_back(*f);
        berichte.push_back(std::move(bericht));
        // The reporting code gets 0 for errors and hints alike, whatever the category.
        return 0;
    }
};

/// Records every line with its level; the levels that are enabled are set by the test.
class LogProtokoll : public ILogger {
public:
    // The argument switches debug, info and trace together; a test can still set each flag alone
    // afterwards. Warn, error and fatal are enabled regardless.
    explicit LogProtokoll(bool alle = false) : debugAn(alle), infoAn(alle), traceAn(alle) {}

    // The writing methods do not look at the flags. A debug line recorded while debugAn is false
    // therefore shows that the caller did not ask isDebugEnabled() first.
    void debug(const std::string& text) const override { merke("debug", text); }
    void info(const std::string& text) const override { merke("info", text); }
    void trace(const std::string& text) const override { merke("trace", text); }
    void warn(const std::string& text) const override { merke("warn", text); }
    void error(const std::string& text) const override { merke("error", text); }
    void fatal(const std::string& text) const override { merke("fatal", text); }

    bool isDebugEnabled() const override { return debugAn; }
    bool isInfoEnabled() const override { return infoAn; }
    bool isTraceEnabled() const override { return traceAn; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

    /// The texts written at one level.
    std::vector<std::string> zeilen(const std::string& level) const {
        std::vector<std::string> result;
        for (const auto& [l, text] : eintraege) {
            // The level must be spelled as the writing methods pass it, such as "warn"; any other
            // text gives an empty list.
            if (l == level) result.push_back(text);
        }
        return result;
    }

    bool debugAn;
    bool infoAn;
    bool traceAn;
    // Mutable because the interface declares its writing methods const, yet each of them appends
    // here.
    mutable std::vector<std::pair<std::string, std::string>> eintraege;

private:
    void merke(const char* level, const std::string& text) const { eintraege.emplace_back(level, text); }
};

}  // namespace vindelrules_39_0::testing
