#include "util/xml/XmlPathTree.h"

#include <utility>

namespace tavo::util::xml {

XmlPathTree::XmlPathTree() : path_("/"), limit_(kNoLimit) {}

XmlPathTree::XmlPathTree(std::string path) : XmlPathTree() {
    addChild(XmlPathTree(std::move(path), kNoLimit));
}

XmlPathTree::XmlPathTree(std::string path, std::int32_t limit) : path_(std::move(path)), limit_(limit) {}

XmlPathTree XmlPathTree::rootOf(const XmlPathTree& node) {
    XmlPathTree root;
    root.addChild(node);
    return root;
}

std::uint32_t XmlPathTree::addChild(const XmlPathTree& child) {
    children_.push_back(child);
    return static_cast<std::uint32_t>(children_.size() - 1);
}

}  // namespace tavo::util::xml
