/*
 * Supplies the destinations that a reader under test writes to, and turns what arrived there into
 * strings that are easy to compare. A test creates one object per read, calls lies with the
 * payload, and then looks at the values, aliases, error codes or log lines. If the read throws,
 * what was stored before the exception can still be examined, because the destinations belong to
 * this object and not to the call.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "vindelrules/core/ILogger.h"
#include "vindelrules/model/DatenImpl.h"
#include "vindelrules/xml/ISteuerungsInformation.h"
#include "vindelrules/xml/QXMLReader.h"

namespace vindelrules_39_0::test {

/// Records "level: text"; debug output only when asked for, and counts the debug questions.
class AufzeichnenderLogger : public ILogger {
public:
    explicit AufzeichnenderLogger(bool debug = false) : debug_(debug) {}

    void debug(const std::string& text) const override { zeilen.push_back("debug: " + text); }
    void info(const std::string& text) const override { zeilen.push_back("info: " + text); }
    void trace(const std::string& text) const override { zeilen.push_back("trace: " + text); }
    void warn(const std::string& text) const override { zeilen.push_back("warn: " + text); }
    void error(const std::string& text) const override { zeilen.push_back("error: " + text); }
    void fatal(const std::string& text) const override { zeilen.push_back("fatal: " + text); }
    // Counting the questions lets a test show how often a read asks, since each call leaves a
    // trace here.
    bool isDebugEnabled() const override {
        ++debugFragen;
        return debug_;
    }
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

    // Mutable because the logging methods of the interface are const, yet have to record their
    // calls.
    mutable std::vector<std::string> zeilen;
    mutable int debugFragen = 0;

private:
    bool debug_;
};

// Plain storage for the control information; the fields are public so that tests can read them
// directly.
class Steuerung : public ISteuerungsInformation {
public:
    std::string getArt() const override { return art; }
    std::string getVersion() const override { return version; }
    void setArt(std::string wert) override { art = std::move(wert); }
    void setVersion(std::string wert) override { version = std::move(wert); }
    const std::string& getAnhaengeVersion() const override { return anhaengeVersion; }
    void setAnhaengeVersion(std::string wert) override { anhaengeVersion = std::move(wert); }

    std::string art;
    std::string version;
    std::string anhaengeVersion;
};

/// What one read produced. Entries read "path[indices]=value", in the data set's order.
struct Lesung {
    Steuerung steuerung;
    DatenImpl daten;
    DatenImpl aliasDaten;
    Zusatzdaten zusatzdaten;
    std::vector<Einlesefehler> fehler;
    AufzeichnenderLogger logger;

    explicit Lesung(bool debug = false) : logger(debug) {}

    // The default reader is a temporary that lives until the call is over, so it must not be kept.
    // The braces fill the reader's context by position, with the alias data last.
    void lies(const std::string& text, const IXMLReader& reader = QXMLReader(true)) {
        reader.read(text, {&steuerung, &daten, &zusatzdaten, &aliasDaten}, &logger, &fehler);
    }

    // Joins the indices with commas: the field /A/B with indices 1 and 2 and the value x becomes
    // "/A/B[1,2]=x". Without indices the brackets stay empty.
    static std::vector<std::string> eintraege(const DatenImpl& daten) {
        std::vector<std::string> ergebnis;
        for (const auto& [feld, wert] : daten.getEintraege()) {
            std::string indices;
            for (const std::int32_t index : feld.getIndices())
                indices += (indices.empty() ? "" : ",") + std::to_string(index);
            ergebnis.push_back(feld.getName() + "[" + indices + "]=" + wert);
        }
        return ergebnis;
    }
    std::vector<std::string> werte() const { return eintraege(daten); }
    std::vector<std::string> aliase() const { return eintraege(aliasDaten); }
    // Keeps the order in which the faults were listed and does not merge duplicates, so a test
    // also notices a fault reported twice.
    std::vector<std::string> fehlercodes() const {
        std::vector<std::string> codes;
        for (const Einlesefehler& f : fehler) codes.push_back(f.code);
        return codes;
    }
};

}  // namespace vindelrules_39_0::test
