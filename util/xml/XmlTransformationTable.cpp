#include "util/xml/XmlTransformationTable.h"

namespace tavo::util::xml {

std::size_t XmlTransformationTable::addStatic(std::string path, std::string replacement) {
    ownedFunctions_.push_back(std::make_unique<StaticTransformationFunction>(std::move(replacement)));
    return add(std::move(path), *ownedFunctions_.back());
}

std::size_t XmlTransformationTable::add(std::string path, ITransformationFunction& function) {
    entries_.push_back({std::move(path), &function});
    positions_.emplace_back();
    return entries_.size() - 1;
}

std::vector<XmlReplacementPosition> XmlTransformationTable::positions(const std::string& path) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].path == path) return positions_[i];
    }
    return {};
}

std::vector<XmlReplacementPosition> XmlTransformationTable::positions(std::size_t index) const {
    return index < positions_.size() ? positions_[index] : std::vector<XmlReplacementPosition>();
}

void XmlTransformationTable::recordPosition(std::size_t index, XmlReplacementPosition position) {
    positions_.at(index).push_back(position);
}

}  // namespace tavo::util::xml
