#include "host/standin/TransferDaten.h"

#include <stdexcept>
#include <utility>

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

}  // namespace tavo::standin
