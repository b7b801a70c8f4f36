/*
 * Stands in for what surrounds the engine during a print, without files or layout. On the input
 * side, FakeVorgang holds the transfer data and FakePrintDaten serves a list of FakeField values,
 * whose meta answers are looked up through the identifiers that its iterator hands out. On the
 * output side, RecordingPageWriter turns each drawing call into a line of text in a shared Record,
 * which the test compares afterwards. The fakes keep references to one another's data, so the
 * transfer data must outlive the view, and the view its iterators.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/api/INutzdaten.h"
#include "host/api/IPrintDaten.h"
#include "host/api/ITransferDaten.h"
#include "host/api/IVorgang.h"
#include "host/standin/print/PageWriter.h"

// The engine's surroundings in memory: a page writer that records its calls as text, and a print data view
// over a short list of fields whose meta answers the test sets.

namespace tavo::standin::print::testing {

/// Records each call as one line, for example `paragraph(Text; fett 12 links; 0; 2)`.
class RecordingPageWriter : public PageWriter {
public:
    // Kept apart from the writer because the engine gets the writer as a unique_ptr from a factory
    // and the test has no hold on it. The test keeps a second shared_ptr to the record, sets the
    // answers before the print and reads the calls after the writer is gone.
    struct Record {
        std::vector<std::string> calls;
        // The answer of pageCount, whatever was drawn: pageBreak() adds a line but does not raise
        // it.
        int pages = 1;
        /// When set, save throws with this reason.
        std::string saveFailure;
    };

    explicit RecordingPageWriter(std::shared_ptr<Record> record) : record_(std::move(record)) {}

    void setTitle(const std::string& title) override { add("title(" + title + ")"); }
    void paragraph(const std::string& text, const TextStyle& style, double indent, double spaceBefore) override {
        add("paragraph(" + text + "; " + styleText(style) + "; " + number(indent) + "; " + number(spaceBefore) + ")");
    }
    void row(const std::vector<Cell>& cells, double spaceBefore, bool ruleBelow) override {
        std::string line = "row(";
        // Every cell ends with a blank, also the last one, so a row reads `row(A [10 normal 9
        // links] ; 1; rule)` with a blank before the semicolon. Expected texts have to contain it.
        for (const Cell& cell : cells)
            line += cell.text + " [" + number(cell.width) + " " + styleText(cell.style) + "] ";
        add(line + "; " + number(spaceBefore) + (ruleBelow ? "; rule)" : ")"));
    }
    void box(const std::string& text, const TextStyle& style, double spaceBefore) override {
        add("box(" + text + "; " + styleText(style) + "; " + number(spaceBefore) + ")");
    }
    void rule(double spaceBefore) override { add("rule(" + number(spaceBefore) + ")"); }
    void keepWithNext() override { add("keepWithNext()"); }
    // Only whether a head was given is recorded. The function itself is dropped and never called,
    // so what it would draw on a new page does not show up in the calls.
    void setPageHead(std::function<void()> head) override { add(head ? "setPageHead(on)" : "setPageHead(off)"); }
    void pageBreak() override { add("pageBreak()"); }
    // Footers that name the number of pages, such as "Seite 1 von 2", get their total from here.
    int pageCount() override { return record_->pages; }
    void fixedText(int page, const std::string& text, const TextStyle& style, double x, double y) override {
        add("fixedText(" + std::to_string(page) + "; " + text + "; " + styleText(style) + "; " + number(x) + ", " +
            number(y) + ")");
    }
    void fixedLine(int page, double x1, double y1, double x2, double y2) override {
        add("fixedLine(" + std::to_string(page) + "; " + number(x1) + ", " + number(y1) + ", " + number(x2) + ", " +
            number(y2) + ")");
    }
    void save(const std::string& path) override {
        // Thrown before the line is added, so a failed save leaves no save(...) in the record.
        if (!record_->saveFailure.empty()) throw std::runtime_error(record_->saveFailure);
        add("save(" + path + ")");
    }

private:
    static std::string number(double value) {
        // The stream's default format drops trailing zeros: 12.0 gives "12" and 2.5 gives "2.5",
        // where std::to_string would give "12.000000". It keeps six significant digits, so finer
        // differences do not show in the record.
        std::ostringstream out;
        out << value;
        return out.str();
    }
    static std::string styleText(const TextStyle& style) {
        // Every alignment other than Left and Right is written as mitte.
        const char* alignment = style.alignment == Alignment::Left    ? "links"
                                : style.alignment == Alignment::Right ? "rechts"
                                                                      : "mitte";
        return std::string(style.weight == FontWeight::Bold ? "fett " : "normal ") + number(style.size) + " " +
               alignment;
    }
    // The one place that writes to the record, so the lines stand in the order of the calls.
    void add(std::string call) { record_->calls.push_back(std::move(call)); }

    std::shared_ptr<Record> record_;
};

// Name and indices come from the field; number and context are the same for every identifier. The
// getters return references to members, which hold as long as the identifier lives and is not
// moved. FakePrintDaten therefore keeps its identifiers itself.
class FakeIdentifier : public plugin2::iface::IPrintIdentifier {
public:
    FakeIdentifier(std::string name, std::vector<std::int32_t> indices)
        : name_(std::move(name)), indices_(std::move(indices)) {}
    const std::string& getName() const override { return name_; }
    const std::vector<std::int32_t>& getIndices() const override { return indices_; }
    std::int32_t getNumber() const override { return -2; }
    const std::string& getContext() const override { return context_; }

private:
    std::string name_;
    std::vector<std::int32_t> indices_;
    std::string context_ = "DEFAULT";
};

/// One value of the fake view with the meta answers of its field.
struct FakeField {
    // Also the name of the field's identifier, and what toString and getIdentifierName of the view
    // answer.
    std::string name;
    // May be empty: the iterator still visits such a field, and it is up to the engine to treat it
    // as having no value.
    std::string wert;
    std::string sbKz;
    std::string sbKzText;
    std::string feldtyp = "String";
    std::string format;
    std::int32_t nachkommastellen = -1;
    // Copied into the field's identifier when the view is made; later changes to the field have no
    // effect on it.
    std::vector<std::int32_t> indices = {1, 1};
};

/// A text field without Sachbereich and Kennzahl.
inline FakeField textField(std::string name, std::string wert) {
    // Starts from the defaults, so the type is "String" and both sbKz and sbKzText stay empty.
    FakeField field;
    field.name = std::move(name);
    field.wert = std::move(wert);
    return field;
}

/// A field with Sachbereich and Kennzahl.
inline FakeField kennzahlField(std::string name, std::string wert, std::string sbKz, std::string sbKzText,
                               std::string feldtyp) {
    // Format and nachkommastellen keep their defaults; a test that needs others sets them on the
    // returned field.
    FakeField field = textField(std::move(name), std::move(wert));
    field.sbKz = std::move(sbKz);
    field.sbKzText = std::move(sbKzText);
    field.feldtyp = std::move(feldtyp);
    return field;
}

// Transfer data with fixed answers, of which a test can change just the preview flag. A print is
// wanted, the other switches are off, the texts are empty and the two setters drop their argument.
class FakeTransferDaten : public plugin2::iface::ITransferDaten {
public:
    const std::string& getDatenart() const override { return empty_; }
    const std::string& getHerstellerId() const override { return empty_; }
    void setEmpfaengerId(const std::string&) override {}
    void setEmpfaenger(const std::string&) override {}
    bool isFehlerGewuenscht() const override { return false; }
    bool isDruckGewuenscht() const override { return true; }
    bool isErfolgsdatenFlagA() const override { return false; }
    bool isErfolgsdatenFlagB() const override { return false; }
    bool isHinweisGewuenscht() const override { return false; }
    bool isKontextValidierung() const override { return false; }
    const std::string& getPdfDateiname() const override { return empty_; }
    bool isTestfall() const override { return false; }
    const std::string& getTransferZeitstempel() const override { return empty_; }
    const std::string& getTestmerker() const override { return empty_; }
    const std::string& getHashcode() const override { return empty_; }
    const std::string& getVersandart() const override { return empty_; }
    bool isSigniert() const override { return false; }
    bool isVorschau() const override { return vorschau; }
    bool isErsteSeiteDruck() const override { return false; }
    const std::string& getFusszeile() const override { return empty_; }

    // Read at the time of the call, so it has to be set before the print starts.
    bool vorschau = false;

private:
    // A member because the getters return references: a string made inside a getter would be gone
    // when it returns.
    std::string empty_;
};

// Owns the transfer data of the print. The fixture passes the same object to FakePrintDaten, so
// the engine sees one preview flag whether it asks the Vorgang or the print data. There is no
// payload object: getNutzdaten answers null, and what the setters get is dropped.
class FakeVorgang : public plugin2::iface::IVorgang {
public:
    const std::string& getTransferXml() const override { return xml_; }
    plugin2::iface::ITransferDaten& getTransferDaten() override { return transferDaten; }
    plugin2::iface::INutzdaten* getNutzdaten() override { return nullptr; }
    void setNutzdaten(std::unique_ptr<plugin2::iface::INutzdaten>) override {}
    void setDatenTeil(std::string_view) override {}

    FakeTransferDaten transferDaten;

private:
    std::string xml_;
};

/// A print data view over `fields`, in their order.
class FakePrintDaten : public plugin2::iface::IPrintDaten {
public:
    using Identifier = plugin2::iface::IPrintIdentifier;

    // The fields are taken over, the transfer data are only referred to.
    FakePrintDaten(std::vector<FakeField> fields, plugin2::iface::ITransferDaten& transferDaten)
        : fields_(std::move(fields)), transferDaten_(transferDaten) {
        // Builds identifiers_ in step with fields_, so index i means the same field in both. The
        // loop reads the member because the parameter has been moved from. No identifier is added
        // later: a growing vector would move them and break the addresses that field() compares.
        for (const FakeField& field : fields_) identifiers_.emplace_back(field.name, field.indices);
    }

    std::string getWert(const Identifier& feld) const override { return field(feld).wert; }
    std::unique_ptr<plugin2::iface::IPrintDatenIterator> createIterator() const override {
        // The iterator refers to this view and starts at the first field. Each call gives an
        // independent one, so nested or repeated walks do not disturb each other.
        return std::make_unique<Iterator>(*this);
    }
    std::string toString(const Identifier& feld) const override { return feld.getName(); }
    std::string getSbKzText(const Identifier& feld) const override { return field(feld).sbKzText; }
    std::string getFeldtyp(const Identifier& feld) const override { return field(feld).feldtyp; }
    std::string getSbKz(const Identifier& feld) const override { return field(feld).sbKz; }
    std::string getEnumerationText(const std::string&, const std::string& wert) const override { return wert; }
    std::string getSonderdruck(const Identifier&) const override { return {}; }
    std::string getFormat(const Identifier& feld) const override { return field(feld).format; }
    std::int32_t getNachkommastellen(const Identifier& feld) const override { return field(feld).nachkommastellen; }
    bool isErsteSeiteFeld(const Identifier&) const override { return false; }
    bool isSonderfall() const override { return false; }
    bool isFeldnamenEindeutig() const override { return false; }
    plugin2::iface::ITransferDaten* getTransferDaten() const override { return &transferDaten_; }
    plugin2::iface::IHostDefinitionen* getDruckParameter() const override { return nullptr; }
    const plugin2::iface::INutzdatenblock& getNutzdatenblock() const override { return block_; }
    // The searches by name find nothing and leave their output argument as it was, so values are
    // reached through an iterator alone.
    bool findWert(const std::string&, std::shared_ptr<plugin2::iface::IPrintDatenIterator>&) const override {
        return false;
    }
    bool hasWert(const std::string&) const override { return false; }
    bool getFeldname(const std::string&, std::string&) const override { return false; }
    std::int32_t getIndex() const override { return 0; }
    std::int32_t getAnzahl() const override { return 1; }
    std::string getPdfDateiname() const override { return pdfDateiname; }
    void setSbKzAus(bool) override {}
    std::string getIdentifierName(const Identifier& feld) const override { return feld.getName(); }

    // In the plug-in's form with backslashes; the engine is expected to save to out/sub/block.pdf.
    // A test may replace it before the print.
    std::string pdfDateiname = "out\\sub\\block.pdf";

private:
    class Iterator : public plugin2::iface::IPrintDatenIterator {
    public:
        explicit Iterator(const FakePrintDaten& daten) : daten_(daten) {}
        // True while the iterator stands on a field, not when another one follows. A walk is
        // therefore: check hasNext, read, then next. With three fields it holds at positions 0, 1
        // and 2 and fails at 3, where reading would run past the end.
        bool hasNext() const override { return position_ < daten_.fields_.size(); }
        void next() override { ++position_; }
        // A reference to the view's own identifier, not a copy, since field() recognises it by its
        // address.
        const Identifier& getIdentifier() const override { return daten_.identifiers_[position_]; }
        std::string getWert() const override { return daten_.fields_[position_].wert; }

    private:
        const FakePrintDaten& daten_;
        std::size_t position_ = 0;
    };

    class Block : public plugin2::iface::INutzdatenblock {
    public:
        const std::string& getNutzdatenTicket() const override { return ticket_; }

    private:
        std::string ticket_ = "T1";
    };

    // Finds the field by the identity of the identifier, not by its name. Two fields of the same
    // name thus keep their own values and meta answers, while a copy of an identifier, even with
    // equal name and indices, matches nothing and throws. The engine must pass on the reference it
    // got from the iterator.
    const FakeField& field(const Identifier& feld) const {
        for (std::size_t i = 0; i < fields_.size(); ++i)
            if (&identifiers_[i] == &feld) return fields_[i];
        throw std::logic_error("identifier of another view: " + feld.getName());
    }

    std::vector<FakeField> fields_;
    std::vector<FakeIdentifier> identifiers_;
    plugin2::iface::ITransferDaten& transferDaten_;
    Block block_;
};

}  // namespace tavo::standin::print::testing
