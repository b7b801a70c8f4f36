// The fake host's factory lookup, compiled into the test program of the plug-in framework,
// which provides the host library's one function that the plug-in calls by name.
#include "tests/comp/support/FakeHost.h"

#include <stdexcept>

namespace tavo::fakes {

namespace {

// The registered host, not owned here; the FakeHost constructor sets it and the destructor clears
// it.
FakeHost* gCurrent = nullptr;

// Writes its reports into the host it refers to and counts itself there, so it must be destroyed
// before that host. A count above zero shows a test that an object was not deleted.
class FakeProgress : public iface::IProgress {
public:
    explicit FakeProgress(FakeHost& host) : host_(host) { ++host_.progressObjectsAlive; }
    ~FakeProgress() override { --host_.progressObjectsAlive; }
    void report(std::int32_t phase, std::int32_t current, std::int32_t total) override {
        host_.progress.push_back({phase, current, total});
    }

private:
    FakeHost& host_;
};

class FakeFileSystemObject : public iface::IFileSystemObject {
public:
    explicit FakeFileSystemObject(FakeFiles& files) : files_(files) { ++files_.objectsAlive; }
    ~FakeFileSystemObject() override { --files_.objectsAlive; }

    void setPath(const std::string& path) override { path_ = path; }
    const std::string& getPath() const override { return path_; }
    // Any mode other than ACCESS_WRITE asks only whether the path exists; writing also fails for
    // paths in readOnly.
    bool checkAccess(std::int32_t mode) const override {
        if (!files_.existing.contains(path_)) return false;
        return mode != iface::ACCESS_WRITE || !files_.readOnly.contains(path_);
    }
    // Creating an existing path succeeds as well: existing keeps one entry while created records
    // each call.
    bool create() override {
        if (!files_.createSucceeds) return false;
        files_.existing.insert(path_);
        files_.created.push_back(path_);
        return true;
    }
    // Only records the path, which stays in existing.
    bool release(std::int32_t) override {
        files_.released.push_back(path_);
        return true;
    }
    // Looks in contents alone, so a path listed just in existing cannot be read. On failure the
    // caller's string is left as it was.
    bool readFile(std::string& content) const override {
        const auto entry = files_.contents.find(path_);
        if (entry == files_.contents.end()) return false;
        content = entry->second;
        return true;
    }

private:
    FakeFiles& files_;
    std::string path_;
};

// Yields the host's own member, so the caller must not delete it. The context is recorded only
// when settings are offered.
void* settings(iface::IHostContext* context) {
    if (gCurrent == nullptr || !gCurrent->offersSettings) return nullptr;
    gCurrent->lastContext = context;
    return iface::toFactory<iface::FACTORY_SETTINGS>(&gCurrent->settings);
}

void* logger(iface::IHostContext*) {
    return gCurrent == nullptr ? nullptr : iface::toFactory<iface::FACTORY_LOGGER>(&gCurrent->logger);
}

// Needs a living host. Each call allocates a new object that the caller has to delete.
void* progress(iface::IHostContext* context) {
    gCurrent->lastContext = context;
    return iface::toFactory<iface::FACTORY_PROGRESS>(new FakeProgress(*gCurrent));
}

// Records the context even when fileSystemYieldsObject is false, so a test can tell a null answer
// from a call that did not happen.
void* fileSystem(iface::IHostContext* context) {
    gCurrent->lastContext = context;
    if (!gCurrent->fileSystemYieldsObject) return nullptr;
    return iface::toFactory<iface::FACTORY_FILE_SYSTEM>(new FakeFileSystemObject(gCurrent->files));
}

}  // namespace

// Throws before registering, and the destructor of a half-built object does not run, so the first
// host stays current.
FakeHost::FakeHost() {
    if (gCurrent != nullptr) throw std::logic_error("only one fake host at a time");
    gCurrent = this;
}

FakeHost::~FakeHost() {
    gCurrent = nullptr;
}

FakeHost* FakeHost::current() {
    return gCurrent;
}

}  // namespace tavo::fakes

namespace tavo::plugin2::iface {

// The plug-in keeps the factories of settings and log sink for the life of the process, so those two are
// always offered and ask the running test's host when called.
FactoryFunc getFactoryFuncById(std::int32_t id) {
    using fakes::FakeHost;
    switch (id) {
        case FACTORY_SETTINGS:
            return fakes::settings;
        case FACTORY_LOGGER:
            return fakes::logger;
        // The flag is read at lookup: changing it later does not affect a function already handed
        // out.
        case FACTORY_PROGRESS:
            return FakeHost::current() != nullptr && FakeHost::current()->offersProgress ? fakes::progress : nullptr;
        case FACTORY_FILE_SYSTEM:
            return FakeHost::current() != nullptr && FakeHost::current()->offersFileSystem ? fakes::fileSystem
                                                                                           : nullptr;
        default:
            return nullptr;
    }
}

}  // namespace tavo::plugin2::iface
