#pragma once

#include <string>

#include "host/api/IteratorAttendant.h"

namespace tavo::fakes {

/// A template instance that renders the form named by `form`.
class FakeTemplateInstance : public print2::FormatTemplateInstanceAbstract {
public:
    const std::string& getTemplate() const override { return form; }
    std::string form = "Anmeldungssteuern";
};

}  // namespace tavo::fakes
