#pragma once

namespace vindelrules_39_0 {
class IVRValidator;
}

namespace tavo::ustva {

/// The process-wide validator of UStVA 2021, made on the first call (concurrent first callers wait for
/// that one construction) and destroyed when the library is unloaded. Every service borrows it.
const vindelrules_39_0::IVRValidator& getValidator();

}  // namespace tavo::ustva
