/*
 * Unpacks the untyped parameters of a call, runs StandardSorter on them and settles who owns the
 * data set afterwards. The parameters are checked before any sorting starts, and the given data
 * set is deleted only once a new one exists.
 */
#include "vindelrules/model/sorting/SortedData.h"

#include <memory>
#include <stdexcept>

#include "vindelrules/core/IErgebnis.h"
#include "vindelrules/core/ILogger.h"
#include "vindelrules/model/IDaten.h"
#include "vindelrules/model/sorting/StandardSorter.h"

namespace vindelrules_39_0 {

namespace {

template <class T>
T* nichtNull(const boost::any& parameter) {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so a
    // mistyped and a null parameter give the same result.
    const auto* p = boost::any_cast<T*>(&parameter);
    return p != nullptr ? *p : nullptr;
}

}  // namespace

boost::any sortedData(const IMetaDataValidierung& sicht, const std::vector<boost::any>& parameter) {
    if (parameter.size() < 2) {
        throw std::runtime_error(
            "To sort data, at least 2 parameters have to be specified (IDaten *, IErgebnis *). Additionally an "
            "optional Logger can be specified.");
    }
    IDaten* daten = nichtNull<IDaten>(parameter[0]);
    if (daten == nullptr)
        throw std::runtime_error("The first parameter for sorting must be the data to sort (IDaten*).");
    IErgebnis* ergebnis = nichtNull<IErgebnis>(parameter[1]);
    if (ergebnis == nullptr) {
        throw std::runtime_error("The second parameter for sorting must be an IErgebnis* taking possible errors.");
    }
    const ILogger* logger = nullptr;
    if (parameter.size() > 2) {
        // any_cast needs the exact type, so const and non-const loggers are tried separately; a
        // null pointer of either type passes.
        if (const auto* p = boost::any_cast<const ILogger*>(&parameter[2])) {
            logger = *p;
        } else if (const auto* q = boost::any_cast<ILogger*>(&parameter[2])) {
            logger = *q;
        } else {
            throw std::runtime_error("The third parameter for sorting must be a logger (ILogger*).");
        }
    }
    std::unique_ptr<IDaten> sortiert = StandardSorter(sicht).sortiere(*daten, *ergebnis, logger);
    if (sortiert == nullptr) return static_cast<const IDaten*>(daten);
    // Taking ownership only after sortiere has returned leaves the data set with the caller if
    // sorting throws.
    const std::unique_ptr<IDaten> abgegeben(daten);  // the caller handed its data set over
    return static_cast<const IDaten*>(sortiert.release());
}

}  // namespace vindelrules_39_0
