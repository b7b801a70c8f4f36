#pragma once

#include "vindelrules/core/values/QORRationalNumber.h"

namespace vindelrules_39_0 {

class IFormatDefinition;

namespace BedingungsOperatorHelper {

/// How `aggregiere` folds the values of the instances it walks, and what an instance without a value could
/// do to the result. Implementations are stateless; the walk borrows one for the call.
class Combiner {
public:
    /// Folds `wert` into the result so far; `erster` is set for the first value of the walk, whose `bisher`
    /// is the starting 0.
    virtual QORRationalNumber kombiniere(const QORRationalNumber& bisher, const QORRationalNumber& wert,
                                         bool erster) const = 0;
    /// Whether an instance without a value could raise the result.
    virtual bool fehlenderWertKannErhoehen() const = 0;
    /// Whether an instance without a value could lower the result, given its field's format (may be null).
    virtual bool fehlenderWertKannVerringern(const IFormatDefinition* format) const = 0;

protected:
    ~Combiner() = default;
};

/// The sum. A gap can lower it only where the field allows negative amounts.
class SummeCombiner final : public Combiner {
public:
    QORRationalNumber kombiniere(const QORRationalNumber& bisher, const QORRationalNumber& wert,
                                 bool erster) const override;
    bool fehlenderWertKannErhoehen() const override { return true; }
    /// The number format's sign flag; true for any other format and for none.
    bool fehlenderWertKannVerringern(const IFormatDefinition* format) const override;
};

/// The smallest value; a gap could only lower it.
class MinWertCombiner final : public Combiner {
public:
    QORRationalNumber kombiniere(const QORRationalNumber& bisher, const QORRationalNumber& wert,
                                 bool erster) const override;
    bool fehlenderWertKannErhoehen() const override { return false; }
    bool fehlenderWertKannVerringern(const IFormatDefinition*) const override { return true; }
};

/// The largest value; a gap could only raise it.
class MaxWertCombiner final : public Combiner {
public:
    QORRationalNumber kombiniere(const QORRationalNumber& bisher, const QORRationalNumber& wert,
                                 bool erster) const override;
    bool fehlenderWertKannErhoehen() const override { return true; }
    bool fehlenderWertKannVerringern(const IFormatDefinition*) const override { return false; }
};

}  // namespace BedingungsOperatorHelper
}  // namespace vindelrules_39_0
