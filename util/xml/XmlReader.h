#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "util/xml/XmlPathTree.h"
#include "util/xml/XmlResultSet.h"

namespace tavo::util::xml {

class XmlReaderContext;
class XmlTransformationTable;

/// Reads a document held in memory once, for a tree of requested paths, and fills `result` with
/// where the matching element contents and attribute values lie in `document`. The caller keeps
/// the buffer alive and unchanged while it uses the result.
///
/// A document that cannot be read is reported inside the result (XmlResultSet error codes): 1 when
/// it declares another encoding than `requiredEncoding` (empty: any), 2 for a parser failure,
/// 3 when it is not well-formed, nests deeper than 256 levels, or declares entities or attribute
/// defaults in its document type; nothing external is ever loaded. The scan ends early at the
/// start tag of an element matching `stopPath` (empty: none), or once every node of a tree whose
/// nodes all have limits is satisfied.
///
/// Without a context the read is self-contained; with one, a read that ended at its stop path is
/// continued by the next read with that context. Xerces must have been initialised by the process.
/// Throws std::bad_alloc when the parser runs out of memory, boost::bad_lexical_cast for a path
/// index that is not a number.
void readXml(XmlResultSet& result, const char* document, std::size_t length, const XmlPathTree& tree,
             std::string_view stopPath = {}, XmlReaderContext* context = nullptr,
             std::string_view requiredEncoding = {});

/// As readXml; with a table and an output text, the document is also copied into `output`, in
/// which the content of every element an entry of the table matches is the entry's transformation
/// of it. The table records where each replacement landed. An exception of a transformation
/// function leaves the read.
void readXmlImpl(XmlResultSet& result, const char* document, std::size_t length, const XmlPathTree& tree,
                 XmlTransformationTable* table, std::string* output, std::string_view stopPath,
                 XmlReaderContext* context, std::string_view requiredEncoding);

}  // namespace tavo::util::xml
