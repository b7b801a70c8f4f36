#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <cstdint>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/model/SortInfo.h"

namespace vindelrules_39_0 {

class IFormatDefinition;
class IMetaFeld;
class RtInternalIdentifier;

/// The characters allowed in values, as UTF-16 code units.
using ErlaubteZeichen = std::unordered_set<char16_t>;

/// The typed questions that a check run and the field formats ask of the meta model of one data type.
/// The view belongs to the data type's meta model; a run borrows it. Texts, lists and meta objects come back
/// by reference to the model's own values and stay valid as long as the model lives.
/// "Field x" below is a field path (beginning with "/") or else a field's unique name; "container x" is a path.
/// After the legal characters are set the view is only read, by any number of threads.
class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;

    /// Replaces the legal characters with a copy; done once, before the first run.
    virtual void setErlaubteZeichen(const ErlaubteZeichen& zeichen) = 0;
    virtual const ErlaubteZeichen& getErlaubteZeichen() const = 0;

    /// The names (last path part) of the fields whose value is the USB of their group; empty when none.
    virtual const std::vector<std::string>& getUSBIndexFeldnamen() const = 0;
    /// Midnight of 1 January of the data type's year.
    virtual const boost::posix_time::ptime& getVZFuerDatumsErgaenzung() const = 0;

    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual bool istVZbasiert() const = 0;
    virtual const std::string& getVZ() const = 0;
    virtual const std::string& getAppVersion() const = 0;
    virtual const std::string& getVersion() const = 0;
    virtual char getDezimaltrenner() const = 0;
    /// The year with which dates are completed: the assessment year when the data type is year-based,
    /// else 2000.
    virtual std::int32_t getVZJahr() const = 0;

    /// The path of the field with that unique name, else of the container of that path.
    /// Throws std::invalid_argument "Container <name> in Regelmenge nicht definiert" when neither exists.
    virtual const std::string& getPfadName(const std::string& name) const = 0;
    /// The unique name of field x, or the path itself when x is a container.
    /// Throws std::invalid_argument "Feld <x> in Regelmenge nicht definiert" when neither exists.
    virtual const std::string& getFeldname(const std::string& x) const = 0;
    virtual bool istFeld(const std::string& x) const = 0;
    virtual bool istContainer(const std::string& x) const = 0;

    /// The largest index per level, outermost first; its length is the field's number of levels.
    virtual const Indices& getMaxIndicesFeld(const IMetaFeld& feld) const = 0;
    /// As `getMaxIndicesFeld` for a unique name; throws std::invalid_argument as `getFeldname` for an unknown one.
    virtual const Indices& getMaxIndicesFeldname(const std::string& name) const = 0;
    /// Throws std::invalid_argument as `getPfadName` for an unknown container.
    virtual const Indices& getMaxIndicesContainer(const std::string& pfad) const = 0;
    /// The internal number of the field with that unique name; throws std::invalid_argument for an unknown one.
    virtual std::int32_t getValidierung(const std::string& name) const = 0;

    /// Whether the formal-error texts of the pre-filled-return variant apply.
    virtual bool istLomp() const = 0;
    virtual bool istEindeutigerName(const std::string& name) const = 0;
    virtual bool istFeldnamenEindeutig() const = 0;
    /// The container's index fields; throws std::invalid_argument as `getPfadName` for an unknown container.
    virtual const std::vector<const IMetaFeld*>& getIndexFields(const std::string& pfad) const = 0;
    /// False for an unknown name.
    virtual bool istIndexField(const std::string& name) const = 0;
    virtual bool hatIndexFields() const = 0;
    /// The identifiers that a rule (path, else name) refers to; empty for an unknown rule.
    virtual const std::set<const RtInternalIdentifier*>& getReferenzierteFelder(const std::string& regel) const = 0;
    /// x must name a field.
    virtual bool istExplicitlyMandatory(const std::string& x) const = 0;
    /// Throws std::invalid_argument "The set of fields does not contain <x>." for an unknown field.
    virtual const IMetaFeld& getMetaFeld(const std::string& x) const = 0;

    /// The unique names of the container's fields and the paths of its sub-containers.
    virtual std::set<std::string> getFeldnamen(const std::string& pfad) const = 0;
    /// The paths of the container's sub-containers; empty for an unknown container.
    virtual std::set<std::string> getUnterContainer(const std::string& pfad) const = 0;
    /// The unique names of the container's fields; empty for an unknown container.
    virtual std::set<std::string> getFelderDesContainers(const std::string& pfad) const = 0;

    /// The largest USB of the root group of a container path or field unique name; NUMBER_NONE when the root
    /// has none or the name is unknown.
    virtual std::int32_t getMaxUSB(const std::string& name) const = 0;
    /// The format of the field with that unique name; null when unknown.
    virtual const IFormatDefinition* getFormatDefinition(const std::string& name) const = 0;
    /// The largest line of the field with that unique name; 0 when unknown.
    virtual std::int32_t getMaxZeile(const std::string& name) const = 0;
    /// The data type's sort keys by group path.
    virtual const SortInfo& getSortInfo() const = 0;
};

}  // namespace vindelrules_39_0
