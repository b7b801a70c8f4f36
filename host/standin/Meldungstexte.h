#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "host/api/IMeldungstexte.h"

namespace tavo::standin {

/// The host's message texts by error id. The stand-in host is built with none, so every id answers the
/// empty text unless a text was added.
class Meldungstexte : public plugin2::iface::IMeldungstexte {
public:
    void add(std::int32_t id, std::string text) { texte_[id] = std::move(text); }

    std::string getText(std::int32_t id) const override {
        const auto found = texte_.find(id);
        return found == texte_.end() ? std::string() : found->second;
    }

private:
    std::map<std::int32_t, std::string> texte_;
};

}  // namespace tavo::standin
