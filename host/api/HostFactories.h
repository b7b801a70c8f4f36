#pragma once

#include <cstdint>

#include "host/api/IFileSystemObject.h"
#include "host/api/IHostContext.h"
#include "host/api/IHostLogger.h"
#include "host/api/IProgress.h"
#include "host/api/ISettings.h"

namespace tavo::plugin2::iface {

/// Numbers of the host objects that a plug-in may ask the host for.
inline constexpr std::int32_t FACTORY_SETTINGS = 1;     ///< ISettings, owned by the host
inline constexpr std::int32_t FACTORY_FILE_SYSTEM = 3;  ///< IFileSystemObject, a new object owned by the caller
inline constexpr std::int32_t FACTORY_PROGRESS = 4;     ///< IProgress, a new object owned by the caller
inline constexpr std::int32_t FACTORY_LOGGER = 8;       ///< IHostLogger, owned by the host

/// A host factory: the host object of its number for a service's host context, or null when the host has
/// none for it. The logger factory does not read the context and is called with null.
/// The object crosses as a pointer to its interface type (HostObject below) converted to void*; convert it
/// only with `fromFactory` and `toFactory`, so that the pointer type is chosen in one place.
using FactoryFunc = void* (*)(IHostContext* context);

/// The factory of a host object number; null when the host offers none. Implemented by the host library and
/// callable at any time after the plug-in is loaded, from any thread.
FactoryFunc getFactoryFuncById(std::int32_t id);

/// The interface type of each host object number.
template <std::int32_t Id>
struct HostObject;
template <>
struct HostObject<FACTORY_SETTINGS> {
    using Type = ISettings;
};
template <>
struct HostObject<FACTORY_FILE_SYSTEM> {
    using Type = IFileSystemObject;
};
template <>
struct HostObject<FACTORY_PROGRESS> {
    using Type = IProgress;
};
template <>
struct HostObject<FACTORY_LOGGER> {
    using Type = IHostLogger;
};

/// Calls a factory of number Id and gives its object with its type; null for a null factory or answer.
template <std::int32_t Id>
typename HostObject<Id>::Type* fromFactory(FactoryFunc factory, IHostContext* context) {
    return factory == nullptr ? nullptr : static_cast<typename HostObject<Id>::Type*>(factory(context));
}

/// The host side of `fromFactory`: the answer of a factory of number Id.
template <std::int32_t Id>
void* toFactory(typename HostObject<Id>::Type* object) {
    return static_cast<void*>(object);
}

}  // namespace tavo::plugin2::iface
