#include "comp/tavoqor2/services/SelectListWriter.h"

namespace tavo::qor2 {

SelectListWriter::SelectListWriter(std::string& output) : writer_(output, "UTF-8", true) {
    writer_.setDefaultNamespace(kAuswahlListenNamespace);
}

SelectListWriter::~SelectListWriter() {
    try {
        finish();
    } catch (...) {
        // A destructor must not throw; the service always finishes the writer itself.
    }
}

void SelectListWriter::addAuswahlListe(const std::string& feldkennung, const std::vector<std::string>& werte) {
    listen_.emplace(feldkennung, werte);
}

void SelectListWriter::finish() {
    if (finished_) return;
    finished_ = true;
    if (listen_.empty()) return;

    writer_.writeStartDocument("1.0");
    writer_.writeStartElement("TavoGetAuswahlListen");
    for (const auto& [feldkennung, werte] : listen_) {
        writer_.writeStartElement("AuswahlListe");
        writer_.writeTextElement("Feldkennung", feldkennung);
        for (const std::string& wert : werte) writer_.writeTextElement("ListenElement", wert);
        writer_.writeEndElement();
    }
    writer_.writeEndDocument();
}

}  // namespace tavo::qor2
