#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "comp/tavoqor2/pipeline/Composite.h"
#include "comp/tavoqor2/pipeline/ProcessingStep.h"

namespace tavo::qor2 {

/// A header value of a payload block, read by the content checks and comparisons.
using QORDatenGetter = const std::string& (QORDaten::*)() const;

/// A named sequence of comparisons of one further block with the first, run in order until a code is no
/// success code; its start and end are logged with its name.
class NutzdatenComparisons : public INutzdatenComparison, public Composite<INutzdatenComparison> {
public:
    explicit NutzdatenComparisons(std::string name) : name_(std::move(name)) {}

    std::int32_t compare(const ProcessingContext& context, const QORDaten& first, const QORDaten& other) override;
    std::int32_t isA(const std::string& typeName) const override { return countInChildren(typeName); }

private:
    std::string name_;
};

/// Compares every further block of the submission with the first one. Answers the merged code of the
/// comparisons, 610001032 for an empty list, 610001017 without a payload list of the plug-in's own type.
class CheckSammeldaten : public IProcessingStep {
public:
    explicit CheckSammeldaten(std::unique_ptr<NutzdatenComparisons> comparisons)
        : comparisons_(std::move(comparisons)) {}

    std::int32_t process(plugin2::iface::IVorgang& vorgang, const ProcessingContext& context,
                         ProcessingResult& result) override;
    std::int32_t isA(const std::string& typeName) const override {
        return comparisons_->isA(typeName) + isOfType(*this, typeName);
    }

    /// The comparisons it runs for every further block.
    const NutzdatenComparisons& getComparisons() const { return *comparisons_; }

private:
    std::unique_ptr<NutzdatenComparisons> comparisons_;
};

/// One header value must be equal, byte for byte, in both blocks; otherwise the comparison answers its code.
class CompareContent : public INutzdatenComparison {
public:
    CompareContent(std::string feldName, QORDatenGetter getter, std::int32_t resultCode)
        : feldName_(std::move(feldName)), getter_(getter), code_(resultCode) {}

    std::int32_t compare(const ProcessingContext& context, const QORDaten& first, const QORDaten& other) override;

private:
    std::string feldName_;
    QORDatenGetter getter_;
    std::int32_t code_;
};

/// The recipients of both blocks must belong to one federal state: for a tax-office recipient (type "F")
/// the host's text of the state formed by its first two digits counts, for any other the recipient text.
/// A tax-office recipient that does not start with a number is logged and lets the comparison pass.
class CompareBundesland : public INutzdatenComparison {
public:
    explicit CompareBundesland(std::int32_t resultCode) : code_(resultCode) {}

    std::int32_t compare(const ProcessingContext& context, const QORDaten& first, const QORDaten& other) override;

private:
    std::int32_t code_;
};

}  // namespace tavo::qor2
