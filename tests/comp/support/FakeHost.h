#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/api/HostFactories.h"
#include "host/api/IFileSystemObject.h"
#include "host/api/IHostContext.h"
#include "host/api/IHostLogger.h"
#include "host/api/IProgress.h"
#include "host/api/ISettings.h"

namespace tavo::fakes {

namespace iface = plugin2::iface;

struct LogLine {
    std::int32_t level;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

/// Keeps every line in the order written.
class FakeHostLogger : public iface::IHostLogger {
public:
    void log(std::int32_t level, const std::string& text) override { lines.push_back({level, text}); }

    /// The texts of the lines at a level, in order.
    std::vector<std::string> at(std::int32_t level) const {
        std::vector<std::string> texts;
        for (const LogLine& line : lines)
            if (line.level == level) texts.push_back(line.text);
        return texts;
    }
    bool has(const LogLine& wanted) const {
        for (const LogLine& line : lines)
            if (line == wanted) return true;
        return false;
    }

    std::vector<LogLine> lines;
};

/// Answers the keys stored in its three maps; every other key is unknown (1).
class FakeSettings : public iface::ISettings {
public:
    std::int32_t getString(const std::string& key, std::string& value) const override {
        return find(texts, key, value);
    }
    std::int32_t getInt(const std::string& key, std::int32_t& value) const override {
        return find(numbers, key, value);
    }
    std::int32_t getBool(const std::string& key, bool& value) const override { return find(flags, key, value); }

    std::map<std::string, std::string> texts;
    std::map<std::string, std::int32_t> numbers;
    std::map<std::string, bool> flags;

private:
    template <class T>
    static std::int32_t find(const std::map<std::string, T>& map, const std::string& key, T& value) {
        const auto entry = map.find(key);
        if (entry == map.end()) return 1;
        value = entry->second;
        return iface::SETTING_KNOWN;
    }
};

struct ProgressReport {
    std::int32_t phase;
    std::int32_t current;
    std::int32_t total;
    bool operator==(const ProgressReport&) const = default;
};

class FakeHost;

/// A file system in memory: `existing` files, of which those in `readOnly` refuse writing.
struct FakeFiles {
    std::set<std::string> existing;
    std::set<std::string> readOnly;
    bool createSucceeds = true;
    std::vector<std::string> created;   ///< paths given to a successful create, in order
    std::vector<std::string> released;  ///< paths released after a create, in order
    std::map<std::string, std::string> contents;
    std::int32_t objectsAlive = 0;
};

/// The host of the tests: while one lives, the host factories hand out its objects. Settings and log sink
/// are always offered; progress and file-system objects only when their flags are set. One at a time.
class FakeHost {
public:
    FakeHost();
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    /// The host of the running test; null outside one.
    static FakeHost* current();

    FakeHostLogger logger;
    FakeSettings settings;
    bool offersSettings = true;

    bool offersProgress = false;
    std::vector<ProgressReport> progress;
    std::int32_t progressObjectsAlive = 0;

    bool offersFileSystem = false;
    bool fileSystemYieldsObject = true;
    FakeFiles files;

    /// The host context that the last factory call received.
    iface::IHostContext* lastContext = nullptr;
};

/// A host context that the plug-in may delete.
class FakeHostContext : public iface::IHostContext {
public:
    explicit FakeHostContext(bool* deleted = nullptr) : deleted_(deleted) {}
    ~FakeHostContext() override {
        if (deleted_ != nullptr) *deleted_ = true;
    }

private:
    bool* deleted_;
};

}  // namespace tavo::fakes
