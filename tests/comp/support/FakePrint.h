#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/api/DataField.h"
#include "host/api/DataSetServiceTAVODataImpl.h"
#include "host/api/FormatState.h"
#include "host/api/IHostDefinitionen.h"
#include "host/api/INutzdaten.h"
#include "host/api/IPrintDaten.h"
#include "host/api/ITransferDaten.h"
#include "host/api/PrintObjects.h"

// The print engine's side of a print, in memory: variable stores, state, data fields, the data-set service
// and a print data view whose answers the test sets.

namespace tavo::fakes {

/// A variable store; `values` holds each variable with its type.
class FakeVariables : public print2::FormatStateVariables {
public:
    using Value = std::variant<std::string, std::int32_t, std::uint32_t>;

    bool getStringVariable(const std::string& name, std::string& value) const override { return get(name, value); }
    bool getIntVariable(const std::string& name, std::int32_t& value) const override { return get(name, value); }
    void setStringVariable(const std::string& name, const std::string& value) override { values[name] = value; }
    void setIntVariable(const std::string& name, std::int32_t value) override { values[name] = value; }
    void setUnsignedVariable(const std::string& name, std::uint32_t value) override { values[name] = value; }
    bool isVariableSet(const std::string& name) const override { return values.contains(name); }
    std::int32_t getContextId() const override { return contextId; }

    /// The text of a variable; nullopt when it is not set as text.
    std::optional<std::string> text(const std::string& name) const {
        std::string value;
        return get(name, value) ? std::optional(value) : std::nullopt;
    }

    std::map<std::string, Value> values;
    std::int32_t contextId = 7;

private:
    template <class T>
    bool get(const std::string& name, T& value) const {
        const auto entry = values.find(name);
        if (entry == values.end() || !std::holds_alternative<T>(entry->second)) return false;
        value = std::get<T>(entry->second);
        return true;
    }
};

/// One data field with public members; the data item is present when `properties` is set.
class FakeDataField : public print2::DataItemDataField {
public:
    const std::string& getId() const override { return id; }
    const std::string& getWert() const override { return wert; }
    bool hasSachbereich() const override { return sachbereich.has_value(); }
    const std::string& getSachbereich() const override { return sachbereich ? *sachbereich : kEmpty; }
    bool hasKennzahl() const override { return kennzahl.has_value(); }
    const std::string& getKennzahl() const override { return kennzahl ? *kennzahl : kEmpty; }
    const std::string& getFeldformat() const override { return feldformat; }
    const std::string& getZahlenformat() const override { return zahlenformat; }
    const std::string& getDatumsformat() const override { return datumsformat; }
    std::int32_t getNachkommastellen() const override { return nachkommastellen; }
    const std::string& getVordefinierterTyp() const override { return vordefinierterTyp; }
    const print2::AbstractDataItem* getDataItem() const override { return item ? &*item : nullptr; }

    std::string id = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81";
    std::string wert;
    std::optional<std::string> sachbereich, kennzahl;
    std::string feldformat, zahlenformat, datumsformat, vordefinierterTyp;
    std::int32_t nachkommastellen = -1;
    std::optional<print2::AbstractDataItem> item;

private:
    static inline const std::string kEmpty;
};

/// The data-set service over a map of fields by id and an optional print data view.
class FakeDataSetService : public print2::DataSetServiceTAVODataImpl {
public:
    plugin2::iface::IPrintDaten* getPrintDaten() const override { return printDaten; }
    print2::DataField* getDataField(const std::string& id) const override {
        const auto entry = fields.find(id);
        return entry == fields.end() ? nullptr : entry->second.get();
    }

    /// Adds a field with an id and a value and gives it for further settings.
    FakeDataField& add(const std::string& id, const std::string& wert) {
        auto field = std::make_unique<FakeDataField>();
        field->id = id;
        field->wert = wert;
        FakeDataField& added = *field;
        fields[id] = std::move(field);
        return added;
    }

    plugin2::iface::IPrintDaten* printDaten = nullptr;
    std::map<std::string, std::unique_ptr<FakeDataField>> fields;
};

/// The engine state: a global store, a local store and the one around it, each of which a test may remove,
/// and the data-set service when `offersDataSet` is set.
class FakeFormatState : public print2::FormatState {
public:
    print2::FormatStateVariables* getVariables(std::int32_t scope) override {
        if (scope == print2::SCOPE_GLOBAL) return hasGlobal ? &global : nullptr;
        if (scope == print2::SCOPE_LOCAL) return hasLocal ? &local : nullptr;
        return nullptr;
    }
    print2::FormatStateVariables* getEnclosingVariables(std::int32_t scope) override {
        if (scope == print2::SCOPE_LOCAL) return hasLocal ? &enclosing : nullptr;
        return getVariables(scope);
    }
    print2::BaseObject* getService(const std::string& name) override {
        return offersDataSet && name == print2::DataSetServiceTAVODataImpl::getDataSetServiceName() ? &dataSet
                                                                                                    : nullptr;
    }

    FakeVariables global, local, enclosing;
    bool hasGlobal = true, hasLocal = true;
    FakeDataSetService dataSet;
    bool offersDataSet = true;
};

class FakeNutzdatenblock : public plugin2::iface::INutzdatenblock {
public:
    const std::string& getNutzdatenTicket() const override { return ticket; }
    std::string ticket = "T1";
};

/// A print data view whose field answers come from maps; `enumerationTexte` maps (field, value) to a display
/// text. Operations without a member answer empty, false or 0.
class FakePrintDaten : public plugin2::iface::IPrintDaten {
public:
    using Identifier = plugin2::iface::IPrintIdentifier;

    std::string getWert(const Identifier& feld) const override { return lookup(werte, feld.getName()); }
    std::unique_ptr<plugin2::iface::IPrintDatenIterator> createIterator() const override { return nullptr; }
    std::string toString(const Identifier& feld) const override { return feld.getName(); }
    std::string getSbKzText(const Identifier&) const override { return {}; }
    std::string getFeldtyp(const Identifier&) const override { return {}; }
    std::string getSbKz(const Identifier&) const override { return {}; }
    std::string getEnumerationText(const std::string& feldname, const std::string& wert) const override {
        const auto entry = enumerationTexte.find({feldname, wert});
        return entry == enumerationTexte.end() ? wert : entry->second;
    }
    std::string getSonderdruck(const Identifier&) const override { return {}; }
    std::string getFormat(const Identifier&) const override { return {}; }
    std::int32_t getNachkommastellen(const Identifier&) const override { return -1; }
    bool isErsteSeiteFeld(const Identifier&) const override { return false; }
    bool isSonderfall() const override { return false; }
    bool isFeldnamenEindeutig() const override { return false; }
    plugin2::iface::ITransferDaten* getTransferDaten() const override { return transferDaten; }
    plugin2::iface::IHostDefinitionen* getDruckParameter() const override { return definitionen; }
    const plugin2::iface::INutzdatenblock& getNutzdatenblock() const override {
        return nutzdatenblock != nullptr ? *nutzdatenblock : block;
    }
    bool findWert(const std::string&, std::shared_ptr<plugin2::iface::IPrintDatenIterator>&) const override {
        return false;
    }
    bool hasWert(const std::string& feldname) const override { return werte.contains(feldname); }
    bool getFeldname(const std::string&, std::string&) const override { return false; }
    std::int32_t getIndex() const override { return 0; }
    std::int32_t getAnzahl() const override { return 1; }
    std::string getPdfDateiname() const override { return pdfDateiname; }
    void setSbKzAus(bool) override {}
    std::string getIdentifierName(const Identifier& feld) const override { return feld.getName(); }

    /// Values by field path, as getWert answers them for any indices.
    std::map<std::string, std::string> werte;
    std::map<std::pair<std::string, std::string>, std::string> enumerationTexte;
    plugin2::iface::ITransferDaten* transferDaten = nullptr;
    plugin2::iface::IHostDefinitionen* definitionen = nullptr;
    FakeNutzdatenblock block;
    /// The block that the view answers in place of `block`, when set.
    const plugin2::iface::INutzdatenblock* nutzdatenblock = nullptr;
    std::string pdfDateiname;

private:
    static std::string lookup(const std::map<std::string, std::string>& map, const std::string& key) {
        const auto entry = map.find(key);
        return entry == map.end() ? std::string() : entry->second;
    }
};

}  // namespace tavo::fakes
