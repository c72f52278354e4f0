#include "menus/items/sprite_manager.h"

#include "engine/core/handle.h"

namespace fq {

namespace {

eng::Ref<SpriteManager>& Current() {
    static eng::Ref<SpriteManager> manager;
    return manager;
}

} // namespace

SpriteManager* SpriteManager::Manager() {
    return Current().Get();
}

void SpriteManager::Awake() {
    Current() = this;
}

void SpriteManager::OnDestroy() {
    if (Current().Get() == this)
        Current().Reset();
}

std::string SpriteManager::GetCharSprite(int charID) const {
    for (const SpriteData& entry : characterSpriteList)
        if (static_cast<int>(entry.charID) == charID)
            return entry.charSprite;
    return {};
}

} // namespace fq
