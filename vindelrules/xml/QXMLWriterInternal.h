#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/xml/Entity.h"
#include "vindelrules/xml/IXMLWriter.h"

namespace vindelrules_39_0 {

class IDaten;
class IMetaDatenartVZApp;

/// One write of the qXML writer: the settings taken from the meta model, and the node tree of the data
/// set, which it builds, orders, checks for gaps and writes.
class QXMLWriterInternal {
public:
    QXMLWriterInternal(const IMetaDatenartVZApp& meta, const QXMLWriterParameter& parameter, std::int32_t option);

    QXMLWriterInternal(const QXMLWriterInternal&) = delete;
    QXMLWriterInternal& operator=(const QXMLWriterInternal&) = delete;

    /// The payload of `daten`. Throws std::invalid_argument for an entry that the meta model does not know
    /// as a field, an entry whose indices do not fit its path, and index gaps among sibling instances.
    std::string schreibe(const IDaten& daten);

private:
    using Schluessel = std::pair<std::string, Indices>;

    void baueBaum(const IDaten& daten);
    std::vector<Entity*> ordneOben();
    void ordneUndPruefe(std::vector<Entity*>& geschwister);
    void schreibeKnoten(const Entity& knoten, const IDaten& daten, std::string& ausgabe) const;
    const std::vector<std::string>& feldOrdnung(const std::string& pfad);
    const std::vector<std::string>& containerOrdnung(const std::string& pfad);
    void ladeOrdnungen(const std::string& pfad);

    const IMetaDatenartVZApp& meta_;
    const bool escape_;
    const std::int32_t option_;
    std::string version_;
    bool wurzelGruppe_;
    std::string wurzelName_;
    std::string anhaengeVersion_;
    std::string schemaVersion_;
    std::string hauptNamespace_;
    std::string anhaengeNamespace_;

    std::map<std::string, std::vector<std::string>> feldOrdnungen_;
    std::map<std::string, std::vector<std::string>> containerOrdnungen_;
    std::map<Schluessel, std::unique_ptr<Entity>> oben_;
};

}  // namespace vindelrules_39_0
