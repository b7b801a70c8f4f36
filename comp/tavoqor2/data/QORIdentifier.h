#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/api/IPrintIdentifier.h"
#include "vindelrules/core/IIdentifier.h"

namespace vindelrules_39_0 {
class IMetaDatenartVZApp;
}

namespace tavo::qor2 {

/// Names one field value of a payload block: the field's path ("/Anmeldungssteuern/Steuerfall/Berater/Name"),
/// one index per path part (1 for a part that does not repeat) and a number (NUMBER_NONE for the identifiers
/// that the plug-in builds). The key of a block's values, the identifier through which the rule runtime reads
/// and reports, and the identifier that the host's print engine sees. A plain value.
class QORIdentifier : public vindelrules_39_0::IIdentifier, public plugin2::iface::IPrintIdentifier {
public:
    using Indices = vindelrules_39_0::Indices;

    /// The path "" with the indices {1, 1}.
    QORIdentifier();
    /// Throws std::invalid_argument when `indices` is empty; so do all constructors taking indices from outside.
    QORIdentifier(std::string path, Indices indices, std::int32_t number = vindelrules_39_0::NUMBER_NONE);
    /// The index 1 for every "/" of the path when `countSlashes` is set, else the indices {1, 1}; no check.
    QORIdentifier(std::string path, bool countSlashes);
    explicit QORIdentifier(const vindelrules_39_0::IIdentifier& other);
    /// As the constructor above; a null pointer gives the identifier of the default constructor.
    explicit QORIdentifier(const vindelrules_39_0::IIdentifier* other);

    QORIdentifier(const QORIdentifier&) = default;
    QORIdentifier(QORIdentifier&&) = default;
    QORIdentifier& operator=(const QORIdentifier&) = default;
    QORIdentifier& operator=(QORIdentifier&&) = default;
    ~QORIdentifier() override = default;

    /// The identifier of a field that the meta model knows by name: its path, the index 1 for every "/".
    /// Throws what getFeldPfad throws.
    static QORIdentifier fromFeldname(const std::string& feldname, const vindelrules_39_0::IMetaDatenartVZApp& meta);

    const std::string& getName() const override { return path_; }
    const Indices& getIndices() const override { return indices_; }
    std::int32_t getNumber() const override { return number_; }
    std::unique_ptr<vindelrules_39_0::IIdentifier> clone() const override;
    /// "DEFAULT" for every identifier.
    const std::string& getContext() const override;

    /// Takes path, indices and number of another identifier; throws std::invalid_argument, leaving this one
    /// unchanged, when it has no index.
    void assign(const vindelrules_39_0::IIdentifier& other);

    bool equals(const vindelrules_39_0::IIdentifier& other) const;
    /// The key order of a block's values: by path (byte for byte), then number, then indices.
    bool less(const vindelrules_39_0::IIdentifier& other) const;

    std::string toString() const { return toString(*this); }
    std::string toShortString() const { return toShortString(*this); }
    std::string lastPathPart() const { return lastPathPart(*this); }
    std::string firstPathPart() const { return firstPathPart(*this); }

    /// The location text from the first "/" of the path on: every path part followed by its index in
    /// brackets, the number left out: "/Anmeldungssteuern[1]/Steuerfall[1]/Berater[1]/Name[2]". The last part
    /// takes the last index; a middle part k takes index k while k is below the count of indices minus one,
    /// else "*". An index INDEX_UNRESOLVED is written "0". Empty for a path without "/".
    static std::string toString(const vindelrules_39_0::IIdentifier& id);
    /// The last path part, "/", the first index, ".", the last index, and "@" with the number unless that is
    /// NUMBER_NONE: "StNr/1.1".
    static std::string toShortString(const vindelrules_39_0::IIdentifier& id);
    /// The text after the last "/" of the path; the whole path when it has none.
    static std::string lastPathPart(const vindelrules_39_0::IIdentifier& id);
    /// The text from the second character of the path up to the next "/"; empty when there is none.
    static std::string firstPathPart(const vindelrules_39_0::IIdentifier& id);

    friend bool operator<(const QORIdentifier& left, const QORIdentifier& right) { return left.less(right); }
    friend bool operator==(const QORIdentifier& left, const QORIdentifier& right) { return left.equals(right); }

private:
    std::string path_;
    Indices indices_;
    std::int32_t number_;
};

/// The path of a field that the meta model knows by name. Throws std::runtime_error for an unknown field
/// ("Es liegen keine entsprechenden Meta-Informationen zum Feld ...") and for meta values of another type
/// than expected ("Meta-Informationen zum Feld ... liegen nicht im richtigen Format vor: ...").
std::string getFeldPfad(const std::string& feldname, const vindelrules_39_0::IMetaDatenartVZApp& meta);

}  // namespace tavo::qor2
