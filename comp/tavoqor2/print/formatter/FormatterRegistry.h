#pragma once

#include <functional>
#include <map>
#include <string>

#include "comp/tavoqor2/print/formatter/Formatter.h"
#include "host/api/BaseIntrusivePtr.h"

namespace tavo::print2::businesslogic::formatter {

/// The formatter of each field format name. One registry serves the whole process: it is built on first use,
/// safely also when several threads ask at once, and only read afterwards.
class FormatterRegistry {
public:
    static const FormatterRegistry& instance();

    /// The formatter registered under the format name; for a name without one, the plain-text formatter,
    /// with an error line in the host log. The formatter lives as long as the process.
    const Formatter& find(const std::string& formatName) const;

private:
    FormatterRegistry();

    BaseIntrusivePtr<Formatter> default_;
    std::map<std::string, BaseIntrusivePtr<Formatter>, std::less<>> formatters_;
};

}  // namespace tavo::print2::businesslogic::formatter
