#include "vindelrules/core/pattern/PatternCache.h"

#include <mutex>
#include <unordered_map>

namespace vindelrules_39_0 {

const Pattern& getCachedPattern(const std::string& text) {
    // Node-based, so a stored pattern keeps its address while others are added.
    static std::unordered_map<std::string, Pattern> cache;
    static std::mutex cacheMutex;

    // Held over the compilation too, so that each text is compiled once.
    const std::lock_guard lock(cacheMutex);
    if (const auto found = cache.find(text); found != cache.end()) return found->second;
    return cache.emplace(text, Pattern(text)).first->second;
}

}  // namespace vindelrules_39_0
