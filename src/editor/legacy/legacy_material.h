#pragma once
// A material of the older loaders: a main texture and further textures in named slots
// ("_LightMap").

#include "editor/legacy/legacy_resources.h"

#include <map>
#include <string>
#include <string_view>

namespace fq {

class LegacyMaterial {
public:
    TexturePtr mainTexture;

    TexturePtr GetTexture(std::string_view slot) const {
        auto it = slots_.find(slot);
        return it == slots_.end() ? nullptr : it->second;
    }
    void SetTexture(std::string_view slot, TexturePtr texture) {
        if (texture)
            slots_[std::string(slot)] = std::move(texture);
        else if (auto it = slots_.find(slot); it != slots_.end())
            slots_.erase(it);
    }

private:
    std::map<std::string, TexturePtr, std::less<>> slots_;
};

} // namespace fq
