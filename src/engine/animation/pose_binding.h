#pragma once
// Writes the blend of a clip mixer onto the nodes of a rig: the objects under a root found by
// the names the clips use (the root itself counts). A node animated by some playing clips and
// not others takes its rest pose (its transform when first bound) for the others' share.
// Nodes no playing clip animates are left as they are, and a node missing from the rig is
// skipped.

#include "engine/animation/clip_mixer.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Object;

class PoseBinding {
public:
    // Forgets every node found so far; they are looked up again under `root`.
    void Bind(Object* root);
    void Apply(const ClipMixer& mixer);

private:
    struct Target {
        Ref<Object> object;
        Vec3 restPosition{0.0f};
        Quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vec3 restScale{1.0f};
    };
    struct ClipTargets {
        std::shared_ptr<const AnimationClip> keep; // the cache below holds the clip alive
        std::vector<int> channelTarget;            // per channel, index into targets_ or -1
    };
    int TargetOf(const std::string& name);
    const ClipTargets& TargetsOf(const std::shared_ptr<const AnimationClip>& clip);

    Ref<Object> root_;
    std::vector<Target> targets_;
    std::unordered_map<std::string, int> byName_;
    std::unordered_map<const AnimationClip*, ClipTargets> clips_;
};

} // namespace eng
