/*
 * Builds and orders the output tree for a set of data entries. addChild descends from a node
 * towards the entry's place, creating or reusing one group node per path part, and hangs the
 * valued node under the last one. Each node owns its children in a vector and also indexes them by
 * key, so that later entries find their group again. EntityComparator then defines the order of
 * siblings.
 */
#include "vindelrules/xml/Entity.h"

#include <algorithm>
#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

// Returns -1 for an unlisted path, which therefore sorts before index 0.
std::ptrdiff_t position(const std::vector<std::string>& ordnung, const std::string& pfad) {
    const auto gefunden = std::find(ordnung.begin(), ordnung.end(), pfad);
    return gefunden == ordnung.end() ? -1 : gefunden - ordnung.begin();
}

}  // namespace

std::string letzterPfadTeil(const std::string& pfad) {
    const std::size_t schnitt = pfad.rfind('/');
    return schnitt == std::string::npos ? pfad : pfad.substr(schnitt + 1);
}

Entity::Entity(std::string pfad, Indices indices, std::string tag, std::unique_ptr<IIdentifier> datenIdentifier,
               std::int32_t option)
    : pfad_(std::move(pfad)),
      indices_(std::move(indices)),
      tag_(std::move(tag)),
      datenIdentifier_(std::move(datenIdentifier)),
      option_(option),
      tiefe_(static_cast<std::size_t>(std::count(pfad_.begin(), pfad_.end(), '/'))) {}

Entity::~Entity() = default;

// On a node "/A" (depth 1), the entry "/A/B/Kz81" with indices {1,2,1} leaves the rest "/B/Kz81".
// The group "/A/B" with indices {1,2} is found or created, and the call repeats there; now the
// rest "/Kz81" has no further slash and becomes a valued node.
void Entity::addChild(const IIdentifier& eintrag) {
    const std::string& pfad = eintrag.getName();
    if (!pfad.starts_with(pfad_)) {
        throw std::invalid_argument("Wrong call to addChild. Fullname: '" + pfad_ + "', Child: '" + pfad + "'.");
    }
    const Indices& indices = eintrag.getIndices();
    const std::string rest = pfad.substr(pfad_.size());
    // The search starts at 1 to skip the slash that opens the rest.
    const std::size_t naechsterSchnitt = rest.find('/', 1);
    if (naechsterSchnitt == std::string::npos) {
        kind({pfad, indices, eintrag.getNumber()}, eintrag.clone());
        return;
    }
    if (indices.size() <= tiefe_) {
        throw std::invalid_argument("Wrong call to addChild. Fullname: '" + pfad_ + "', Child: '" + pfad +
                                    "' has too few indices.");
    }
    const Schluessel gruppe{pfad_ + rest.substr(0, naechsterSchnitt),
                            Indices(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(tiefe_) + 1),
                            NUMBER_NONE};
    const auto vorhanden = kinderNachSchluessel_.find(gruppe);
    Entity& ziel = vorhanden != kinderNachSchluessel_.end() ? *vorhanden->second : kind(gruppe, nullptr);
    ziel.addChild(eintrag);
}

Entity& Entity::kind(const Schluessel& schluessel, std::unique_ptr<IIdentifier> datenIdentifier) {
    const std::string& pfad = std::get<0>(schluessel);
    kinder_.push_back(std::make_unique<Entity>(pfad, std::get<1>(schluessel), letzterPfadTeil(pfad),
                                               std::move(datenIdentifier), option_));
    // The map points at the heap node, so growth of the vector does not invalidate it. For a
    // repeated key emplace keeps the first node, while the vector holds both.
    kinderNachSchluessel_.emplace(schluessel, kinder_.back().get());
    return *kinder_.back();
}

bool EntityComparator::operator()(const Entity& a, const Entity& b) const {
    if (a.istBewertet() != b.istBewertet()) return a.istBewertet();
    const std::vector<std::string>& ordnung = a.istBewertet() ? feldOrdnung_ : containerOrdnung_;
    const std::ptrdiff_t positionA = position(ordnung, a.getPfad());
    const std::ptrdiff_t positionB = position(ordnung, b.getPfad());
    if (positionA != positionB) return positionA < positionB;
    const Indices& ia = a.getIndices();
    const Indices& ib = b.getIndices();
    const std::size_t gemeinsam = std::min(ia.size(), ib.size());
    for (std::size_t i = 0; i < gemeinsam; ++i) {
        if (ia[i] != ib[i]) return ia[i] < ib[i];
    }
    // Reached when one index list is a prefix of the other, as with {1} and {1,2}, or when both
    // are equal.
    return false;
}

}  // namespace vindelrules_39_0
