#pragma once
// A scene's light, sky and fog. The render system uses the one in the active scene (or, failing
// that, the first it finds in any loaded scene; the defaults when there is none).

#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"

namespace eng {

class EnvironmentSettings : public Behaviour {
public:
    EnvironmentSettings() = default;
    explicit EnvironmentSettings(const Environment& environment) : environment_(environment) {}
    EnvironmentSettings(const EnvironmentSettings& other)
        : Behaviour(other), environment_(other.environment_) {}

    Environment& Settings() { return environment_; }
    const Environment& Settings() const { return environment_; }

private:
    Environment environment_;
};

} // namespace eng
