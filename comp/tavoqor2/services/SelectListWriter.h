#pragma once

#include <map>
#include <string>
#include <vector>

#include "util/xml/XmlStreamWriter.h"

namespace tavo::qor2 {

/// Namespace of the select-list XML.
inline constexpr char kAuswahlListenNamespace[] = "http://tavo.example/TavoXML/1.0/TavoGetAuswahlListen";

/// Collects the select lists of fields and writes them, sorted by field identifier, as the document
/// "TavoGetAuswahlListen" appended to the caller's text, which must outlive the writer. Nothing at all is
/// written when no list was added.
class SelectListWriter {
public:
    explicit SelectListWriter(std::string& output);
    /// Finishes the document if `finish` was not called; a failure then loses the document.
    ~SelectListWriter();
    SelectListWriter(const SelectListWriter&) = delete;
    SelectListWriter& operator=(const SelectListWriter&) = delete;

    /// Adds the list of a field; a field that has one already keeps its first.
    void addAuswahlListe(const std::string& feldkennung, const std::vector<std::string>& werte);

    /// Writes the document; later calls write nothing more.
    void finish();

private:
    util::xml::XmlStreamWriter writer_;
    std::map<std::string, std::vector<std::string>> listen_;
    bool finished_ = false;
};

}  // namespace tavo::qor2
