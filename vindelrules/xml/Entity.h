#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "vindelrules/core/IIdentifier.h"

namespace vindelrules_39_0 {

/// A node of the tree that the qXML writer builds from a data set: a group node for each instance of a
/// group, with its children, or a valued node for one data entry, which is written with its value.
class Entity {
public:
    /// A valued node when `datenIdentifier` is set, else a group node.
    Entity(std::string pfad, Indices indices, std::string tag, std::unique_ptr<IIdentifier> datenIdentifier,
           std::int32_t option);
    virtual ~Entity();

    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// The full path, beginning with "/".
    const std::string& getPfad() const noexcept { return pfad_; }
    /// For a group node of depth k the first k indices of the entry that created it; for a valued node the
    /// entry's indices.
    const Indices& getIndices() const noexcept { return indices_; }
    /// The element name written for the node.
    const std::string& getTag() const noexcept { return tag_; }
    /// The entry of a valued node; null for a group node.
    const IIdentifier* getDatenIdentifier() const noexcept { return datenIdentifier_.get(); }
    bool istBewertet() const noexcept { return datenIdentifier_ != nullptr; }
    std::int32_t getOption() const noexcept { return option_; }

    /// The children in insertion order until they are sorted.
    std::vector<std::unique_ptr<Entity>>& getKinder() noexcept { return kinder_; }
    const std::vector<std::unique_ptr<Entity>>& getKinder() const noexcept { return kinder_; }

    /// Adds a data entry below this node, creating the group nodes on its way. The entry's path must begin
    /// with this node's path and carry one index per path part; throws std::invalid_argument
    /// "Wrong call to addChild. ..." otherwise.
    void addChild(const IIdentifier& eintrag);

private:
    using Schluessel = std::tuple<std::string, Indices, std::int32_t>;

    Entity& kind(const Schluessel& schluessel, std::unique_ptr<IIdentifier> datenIdentifier);

    std::string pfad_;
    Indices indices_;
    std::string tag_;
    std::unique_ptr<IIdentifier> datenIdentifier_;
    std::int32_t option_;
    std::size_t tiefe_;
    std::map<Schluessel, Entity*> kinderNachSchluessel_;
    std::vector<std::unique_ptr<Entity>> kinder_;
};

/// The order of sibling nodes: valued nodes before group nodes; then by the position of the path in the
/// field order (valued nodes) or the container order (group nodes), a path not listed first; then by the
/// indices. Nodes equal in all three are equivalent, so a stable sort keeps them in data-set order.
class EntityComparator {
public:
    EntityComparator(const std::vector<std::string>& containerOrdnung, const std::vector<std::string>& feldOrdnung)
        : containerOrdnung_(containerOrdnung), feldOrdnung_(feldOrdnung) {}

    bool operator()(const Entity& a, const Entity& b) const;
    bool operator()(const std::unique_ptr<Entity>& a, const std::unique_ptr<Entity>& b) const {
        return (*this)(*a, *b);
    }
    bool operator()(const Entity* a, const Entity* b) const { return (*this)(*a, *b); }

private:
    const std::vector<std::string>& containerOrdnung_;
    const std::vector<std::string>& feldOrdnung_;
};

/// The last part of a path ("Kz81" of "/A/B/Kz81").
std::string letzterPfadTeil(const std::string& pfad);

}  // namespace vindelrules_39_0
