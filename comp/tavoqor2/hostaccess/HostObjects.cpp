/*
 * Fetches the log sink, the settings and progress objects from the host through its factory
 * functions, looked up by id.
 */
#include "comp/tavoqor2/hostaccess/HostObjects.h"

#include "host/api/HostFactories.h"

namespace tavo::qor2 {

namespace iface = plugin2::iface;

namespace {

// The static keeps the factory function, not the logger. Whatever the first lookup returns stays
// in use until the process ends.
iface::FactoryFunc loggerFactory() {
    static const iface::FactoryFunc factory = iface::getFactoryFuncById(iface::FACTORY_LOGGER);
    return factory;
}

iface::FactoryFunc settingsFactory() {
    static const iface::FactoryFunc factory = iface::getFactoryFuncById(iface::FACTORY_SETTINGS);
    return factory;
}

}  // namespace

iface::IHostLogger* getLogger() {
    return iface::fromFactory<iface::FACTORY_LOGGER>(loggerFactory(), nullptr);
}

const iface::ISettings* getSettings(iface::IHostContext* context) {
    return iface::fromFactory<iface::FACTORY_SETTINGS>(settingsFactory(), context);
}

// Here the factory is looked up on each call. The returned pointer passes to the caller, who
// deletes the object through the unique_ptr.
std::unique_ptr<iface::IProgress> createProgress(iface::IHostContext* context) {
    return std::unique_ptr<iface::IProgress>(
        iface::fromFactory<iface::FACTORY_PROGRESS>(iface::getFactoryFuncById(iface::FACTORY_PROGRESS), context));
}

}  // namespace tavo::qor2
