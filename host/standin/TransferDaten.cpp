#include "host/standin/TransferDaten.h"

#include <stdexcept>
#include <utility>

#include "host/api/IHostLogger.h"
#include "host/standin/StreamLogger.h"
#include "util/xml/XmlPathTree.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlResultSet.h"

namespace tavo::standin {

using util::xml::XmlPathTree;
using util::xml::XmlResultSet;

namespace {

constexpr char kDatenart[] = "Datenart[1]";
constexpr char kHerstellerId[] = "HerstellerID[1]";
constexpr char kTestmerker[] = "Testmerker[1]";

void logControlValue(const char* name, const std::string& wert) {
    if (plugin2::iface::IHostLogger* logger = installedLogger())
        logger->log(plugin2::iface::LOG_DETAIL, std::string("host: control value ") + name + " \"" + wert + "\"");
}

}  // namespace

TransferHeader readTransferHeader(std::string_view transferXml) {
    XmlPathTree header("/Vindel[1]/TransferHeader[1]", 1);
    for (const char* path : {kDatenart, kHerstellerId, kTestmerker}) header.addChild(XmlPathTree(path, 1));
    XmlPathTree root;
    root.addChild(header);

    TransferHeader result;
    try {
        XmlResultSet read;
        util::xml::readXml(read, transferXml.data(), transferXml.size(), root);
        if (read.hasError()) return result;
        const XmlResultSet values = read.subResult(0);
        result.datenart = values.value(kDatenart);
        result.herstellerId = values.value(kHerstellerId);
        result.testmerker = values.value(kTestmerker);
        result.gelesen = true;
    } catch (const std::runtime_error&) {
        // A value that cannot be decoded: the header counts as unread.
        return TransferHeader{};
    }
    return result;
}

bool isTestmerker(const std::string& testmerker) {
    return !testmerker.empty() && testmerker != "0" && testmerker != "000000000";
}

TransferDaten::TransferDaten(TransferHeader header, Auftrag auftrag)
    : header_(std::move(header)), auftrag_(std::move(auftrag)) {}

void TransferDaten::setEmpfaengerId(const std::string& empfaengerId) {
    empfaengerId_ = empfaengerId;
    logControlValue("EmpfaengerId", empfaengerId_);
}

void TransferDaten::setEmpfaenger(const std::string& empfaenger) {
    empfaenger_ = empfaenger;
    logControlValue("Empfaenger", empfaenger_);
}

}  // namespace tavo::standin
