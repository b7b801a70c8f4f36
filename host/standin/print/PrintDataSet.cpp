/*
 * Makes one field for each entry that the view's iterator yields and files it under its id, so
 * later lookups work on the index alone.
 */
#include "host/standin/print/PrintDataSet.h"

namespace tavo::standin::print {

PrintDataSet::PrintDataSet(plugin2::iface::IPrintDaten& daten) : daten_(daten) {
    const std::unique_ptr<plugin2::iface::IPrintDatenIterator> values = daten_.createIterator();
    // Without an iterator the data set stays empty and every lookup answers as for an unknown id.
    if (values == nullptr) return;
    for (; values->hasNext(); values->next()) {
        fields_.push_back(std::make_unique<PrintDataField>(daten_, values->getIdentifier(), values->getWert()));
        // The index only borrows: each field sits on the heap, so these pointers hold when the
        // vector grows.
        byId_[fields_.back()->getId()].push_back(fields_.back().get());
    }
}

print2::DataField* PrintDataSet::getDataField(const std::string& id) const {
    const std::vector<PrintDataField*>& fields = fieldsOf(id);
    return fields.empty() ? nullptr : fields.front();
}

const std::vector<PrintDataField*>& PrintDataSet::fieldsOf(const std::string& id) const {
    static const std::vector<PrintDataField*> kNone;
    const auto entry = byId_.find(id);
    return entry == byId_.end() ? kNone : entry->second;
}

}  // namespace tavo::standin::print
