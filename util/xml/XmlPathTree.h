#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavo::util::xml {

/// One node of a request tree: a path text, relative to the parent node's pattern, and a limit.
/// The root has the path "/"; its children are matched from the document element down.
///
/// A tree is built bottom-up and is a plain value: addChild copies the node with its subtree, so a
/// node changed after it was added does not change the tree. The index addChild returns is that
/// child's row index in every result set describing matches of this node.
class XmlPathTree {
public:
    static constexpr std::int32_t kNoLimit = -1;

    /// The root node, without children.
    XmlPathTree();
    /// The root node with one child for the path.
    explicit XmlPathTree(std::string path);
    /// A node that takes no further values once it has `limit` of them (kNoLimit: all). For a node
    /// with children the limit counts its matches.
    XmlPathTree(std::string path, std::int32_t limit);

    /// The root node with a copy of `node` as its only child.
    static XmlPathTree rootOf(const XmlPathTree& node);

    std::uint32_t addChild(const XmlPathTree& child);
    std::uint32_t add(const XmlPathTree& child) { return addChild(child); }

    const std::string& path() const { return path_; }
    std::int32_t limit() const { return limit_; }
    const std::vector<XmlPathTree>& children() const { return children_; }

private:
    std::vector<XmlPathTree> children_;
    std::string path_;
    std::int32_t limit_;
};

}  // namespace tavo::util::xml
