/*
 * Resolves an obstacle's kind lazily: SetTypeString stores the name and marks the kind stale, the
 * next Type call parses it once, and SetType fills both without parsing.
 */
#include "run/levels/obstacle_definition.h"

#include <utility>

namespace fq {

ZRObstacleType ZRObstacleDefinition::Type() {
    if (!loadedType_) {
        type_ = eng::ParseEnum<ZRObstacleType>(typeString_).value_or(ZRObstacleType::BARREL_ROLLING);
        loadedType_ = true;
    }
    return type_;
}

void ZRObstacleDefinition::SetType(ZRObstacleType type) {
    type_ = type;
    typeString_ = std::string(eng::EnumName(type));
    loadedType_ = true;
}

void ZRObstacleDefinition::SetTypeString(std::string text) {
    typeString_ = std::move(text);
    loadedType_ = false;
}

} // namespace fq
