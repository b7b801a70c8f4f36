/*
 * Guards the writing of a payload: the constructor turns away models with unique field names, and
 * `write` turns away arguments it cannot honour before leaving the work to a QXMLWriterInternal.
 */
#include "vindelrules/xml/QXMLWriter.h"

#include <stdexcept>

#include "vindelrules/model/MetaWert.h"
#include "vindelrules/xml/QXMLWriterInternal.h"

namespace vindelrules_39_0 {

QXMLWriter::QXMLWriter(const IMetaDatenartVZApp& meta) : meta_(meta) {
    if (wertAls<bool>(meta_, KEY_Feldnamen_Eindeutig)) {
        throw std::invalid_argument(
            "The given IMetaDatenartVZApp must not correspond to a model version with unique names.");
    }
}

std::string& QXMLWriter::write(std::string& ausgabe, const IDaten* daten, const Zusatzdaten* zusatzdaten,
                               const QXMLWriterParameter& parameter, std::int32_t option) const {
    if (zusatzdaten != nullptr && !zusatzdaten->empty()) {
        throw std::invalid_argument("The parameter 'zusatzDaten' must be empty or null.");
    }
    if (!parameter.vorsatz.empty()) {
        throw std::invalid_argument("The parameter 'vorsatz' inside the parameter 'parameter' must be empty.");
    }
    if (daten == nullptr) throw std::invalid_argument("The parameter 'daten' must not be null.");
    // A new object for each call, because schreibe collects its tree in members. The output is
    // assigned only once the whole text exists, so an exception leaves `ausgabe` as it was.
    QXMLWriterInternal intern(meta_, parameter, option);
    ausgabe = intern.schreibe(*daten);
    return ausgabe;
}

}  // namespace vindelrules_39_0
