#pragma once

#include <cstdint>
#include <string_view>

#include "host/api/IHostContext.h"
#include "host/api/IVorgang.h"
#include "util/xml/XmlResultSet.h"
#include "vindelrules/xml/IXMLReader.h"

namespace tavo::qor2 {

class QORDaten;

/// Reads the payload blocks of the request's transfer document: the header values of every block and its
/// payload, parsed by `reader` straight into the block. Gives the request the raw text of the data part
/// and, when every block was read, the list of blocks (QORNutzdatenListe); after any failure it gives no
/// list. `erklaerung` makes declaration blocks (QOREErklDaten) with the readers' "alias" values as their
/// private Kennnummern. The host context is the service's, for the host factories.
///
/// Answers 0, or: 610301006 for a transfer document, header or payload that cannot be read, no payload
/// block or no payload element in a block; 610301252 without data part; 610301109 for several payload
/// elements in one block; 610301001 without reader; 610001001 for another runtime error of the reader.
/// Every failure is logged. Only std::bad_alloc and faults of the caller (std::logic_error) leave it.
std::int32_t readNutzdaten(plugin2::iface::IHostContext* context, plugin2::iface::IVorgang& vorgang,
                           const vindelrules_39_0::IXMLReader* reader, bool erklaerung);

/// Reads one payload, the content of a "Nutzdaten" element without its tags, into `block` together with its
/// control information (kind, version, attachment version). `namespaces` are the declarations in scope
/// at the payload in the transfer document; the payload reads as if they stood on its root element.
/// `blockNummer` counts from 1. Answers 0,
/// 610301006 for a payload the reader refuses or finds faults in, 610001001 for another runtime error.
std::int32_t readXml(plugin2::iface::IHostContext* context, std::string_view nutzdaten, std::int32_t blockNummer,
                     const vindelrules_39_0::IXMLReader& reader, QORDaten& block, bool erklaerung,
                     const util::xml::XmlNamespaceMap& namespaces = {});

}  // namespace tavo::qor2
