/*
 * Builds, compares and prints the identifiers that serve as keys of a block's values. An
 * identifier is a path, a list of indices and a number; the constructors fill all three, and
 * equals and less compare all three, so they agree on which keys are the same. The static text
 * methods work on the IIdentifier interface and thus also serve identifiers of other classes.
 * Fields known just by name get their path from the meta model through getFeldPfad.
 */
#include "comp/tavoqor2/data/QORIdentifier.h"

#include <algorithm>
#include <boost/any.hpp>
#include <stdexcept>

#include "util/Convert.h"
#include "vindelrules/model/MetaWert.h"

namespace tavo::qor2 {

namespace vr = vindelrules_39_0;

namespace {

// Hands the indices through so that the check can run inside a constructor's initializer list.
vr::Indices checked(vr::Indices indices) {
    if (indices.empty()) throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
    return indices;
}

vr::Indices ones(std::size_t count) {
    return vr::Indices(count, 1);
}

std::string indexText(std::int32_t index) {
    return index == vr::INDEX_UNRESOLVED ? std::string("0") : util::toString(static_cast<long>(index));
}

}  // namespace

QORIdentifier::QORIdentifier() : indices_(ones(2)), number_(vr::NUMBER_NONE) {}

QORIdentifier::QORIdentifier(std::string path, Indices indices, std::int32_t number)
    : path_(std::move(path)), indices_(checked(std::move(indices))), number_(number) {}

// The slashes are counted in path_, not in the moved-from parameter; this relies on path_ being
// declared before indices_. "/Anmeldungssteuern/Steuerfall/Berater/Name" gets four ones, while a
// path without "/" gets no index at all when countSlashes is set.
QORIdentifier::QORIdentifier(std::string path, bool countSlashes)
    : path_(std::move(path)),
      indices_(ones(countSlashes ? static_cast<std::size_t>(std::count(path_.begin(), path_.end(), '/')) : 2)),
      number_(vr::NUMBER_NONE) {}

QORIdentifier::QORIdentifier(const vr::IIdentifier& other)
    : path_(other.getName()), indices_(checked(other.getIndices())), number_(other.getNumber()) {}

QORIdentifier::QORIdentifier(const vr::IIdentifier* other)
    : QORIdentifier(other != nullptr ? QORIdentifier(*other) : QORIdentifier()) {}

QORIdentifier QORIdentifier::fromFeldname(const std::string& feldname, const vr::IMetaDatenartVZApp& meta) {
    return QORIdentifier(getFeldPfad(feldname, meta), true);
}

std::unique_ptr<vr::IIdentifier> QORIdentifier::clone() const {
    return std::make_unique<QORIdentifier>(*this);
}

const std::string& QORIdentifier::getContext() const {
    static const std::string kContext = "DEFAULT";
    return kContext;
}

// The temporary is complete before the assignment starts, so a failing check cannot leave a
// half-changed identifier.
void QORIdentifier::assign(const vr::IIdentifier& other) {
    *this = QORIdentifier(other);
}

bool QORIdentifier::equals(const vr::IIdentifier& other) const {
    return path_ == other.getName() && indices_ == other.getIndices() && number_ == other.getNumber();
}

// The number outranks the indices: for one path, number 1 with {5, 1} comes before number 2 with
// {1, 1}. Maps rely on this order agreeing with equals, so a new member would have to enter both
// methods.
bool QORIdentifier::less(const vr::IIdentifier& other) const {
    if (const int byPath = path_.compare(other.getName()); byPath != 0) return byPath < 0;
    if (number_ != other.getNumber()) return number_ < other.getNumber();
    return indices_ < other.getIndices();
}

std::string QORIdentifier::toString(const vr::IIdentifier& id) {
    const std::string& path = id.getName();
    const vr::Indices& indices = id.getIndices();
    std::size_t start = path.find('/');
    if (start == std::string::npos) return {};

    std::string text;
    // Room for "[", one digit and "]" per index; longer indices simply let the text grow.
    text.reserve(path.size() + 3 * indices.size());
    // Each round writes one path part with its leading "/" and its index. For "/A/B/C/D" with {1,
    // 2}, part 0 takes 1, the two middle parts find no index of their own and get "*", and the
    // last part takes 2: "/A[1]/B[*]/C[*]/D[2]". The last index is reserved for the last part,
    // which is why the middle parts stop one short of the count.
    for (std::size_t part = 0; start != std::string::npos; ++part) {
        const std::size_t end = path.find('/', start + 1);
        text.append(path, start, end == std::string::npos ? std::string::npos : end - start);
        text += '[';
        if (end == std::string::npos)
            text += indices.empty() ? std::string("*") : indexText(indices.back());
        else
            text += part + 1 < indices.size() ? indexText(indices[part]) : std::string("*");
        text += ']';
        start = end;
    }
    return text;
}

std::string QORIdentifier::toShortString(const vr::IIdentifier& id) {
    const vr::Indices& indices = id.getIndices();
    std::string text = lastPathPart(id) + "/";
    // Indices between the first and the last are left out, so {1, 3, 2} gives "1.2", and a single
    // index 4 appears twice as "4.4". Unlike in toString, INDEX_UNRESOLVED is not turned into "0"
    // here.
    if (!indices.empty()) text += util::toString(indices.front()) + "." + util::toString(indices.back());
    if (id.getNumber() != vr::NUMBER_NONE) text += "@" + util::toString(id.getNumber());
    return text;
}

std::string QORIdentifier::lastPathPart(const vr::IIdentifier& id) {
    const std::string& path = id.getName();
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string QORIdentifier::firstPathPart(const vr::IIdentifier& id) {
    const std::string& path = id.getName();
    if (path.empty()) return {};
    // The search starts at 1 to pass over the leading "/". In "/Vorsatz/StNr" it finds position 8,
    // and the seven characters from 1 on give "Vorsatz"; "/Name" has no second slash and gives an
    // empty text.
    const std::size_t slash = path.find('/', 1);
    return slash == std::string::npos ? std::string() : path.substr(1, slash - 1);
}

std::string getFeldPfad(const std::string& feldname, const vr::IMetaDatenartVZApp& meta) {
    const std::string quoted = "\"" + feldname + "\"";
    try {
        const vr::IMetaFeld* feld = vr::metaFeld(meta, feldname);
        // This exception is caught by the std::runtime_error handler below, so the caller sees its
        // text behind "Es liegen keine entsprechenden Meta-Informationen".
        if (feld == nullptr)
            throw std::runtime_error("Meta-Informationen zum Feld " + quoted + " koennen nicht geladen werden");
        return vr::wertAls<std::string>(*feld, vr::KEY_PfadName);
    } catch (const boost::bad_any_cast& e) {
        throw std::runtime_error("Meta-Informationen zum Feld " + quoted +
                                 " liegen nicht im richtigen Format vor: " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("Es liegen keine entsprechenden Meta-Informationen zum Feld " + quoted +
                                 " vor: " + e.what());
    }
}

}  // namespace tavo::qor2
