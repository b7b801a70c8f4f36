#pragma once

#include <stdexcept>

namespace tavo::qor2 {

/// Raised when a result XML handed in by the host cannot be read. Nothing in the plug-in catches it: the
/// process operation leaves with it and answers no code.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tavo::qor2
