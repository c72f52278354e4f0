#pragma once
// The clips a model copy brings, on its root object: an Animator or ClipPlayer given no clips
// of its own takes them from here (on its object or the nearest parent that has one).

#include "engine/animation/clip.h"
#include "engine/scene/behaviour.h"

namespace eng {

class ModelClips final : public Behaviour {
public:
    explicit ModelClips(ClipSet clips) : clips_(std::move(clips)) {}
    ModelClips(const ModelClips& other) : Behaviour(other), clips_(other.clips_) {}

    const ClipSet& Clips() const { return clips_; }

private:
    ClipSet clips_;
};

// Clips from the nearest ModelClips on `object` or its parents; empty when there is none.
ClipSet FindModelClips(const Object& object);

} // namespace eng
