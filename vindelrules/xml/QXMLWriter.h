#pragma once

#include <cstdint>
#include <string>

#include "vindelrules/xml/IXMLWriter.h"

namespace vindelrules_39_0 {

class IMetaDatenartVZApp;

/// Writes a data set as a payload in qXML form, the inverse of QXMLReader: one element per path part,
/// the value text in the leaves, within a group its fields before its sub-groups, each in the order that
/// the meta model declares, instances by their indices. The version goes on the data-type root, and so
/// does the namespace unless the schema specification version is empty or "1.8"; entries below
/// "Anhaenge" form a separate attachment part behind the main part. No blanks, no line breaks.
///
/// Entries whose path is a container, and transient fields, are left out. Everything else must be a
/// field path of the meta model with one index per path part, and the instances of each group and field
/// must be numbered from 1 without gaps.
class QXMLWriter : public IXMLWriter {
public:
    /// The model must outlive the writer. Throws std::invalid_argument for a model with unique field
    /// names, whose paths are no element paths.
    explicit QXMLWriter(const IMetaDatenartVZApp& meta);

    /// Throws std::invalid_argument, before anything else, for a non-empty `zusatzdaten` or `vorsatz` and
    /// a null data set; then for an entry that is no field of the model, an entry whose indices do not fit
    /// its path, a gap among the instances of a path, and a value that holds a character which XML 1.0
    /// cannot hold or bytes that are no UTF-8. A carriage return is escaped as "&#13;", so that it reads
    /// back as itself.
    std::string& write(std::string& ausgabe, const IDaten* daten, const Zusatzdaten* zusatzdaten,
                       const QXMLWriterParameter& parameter, std::int32_t option) const override;

private:
    const IMetaDatenartVZApp& meta_;
};

}  // namespace vindelrules_39_0
