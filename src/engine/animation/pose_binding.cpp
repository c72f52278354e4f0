/*
 * Blends the mixer's layers into one pose by summing weighted channel samples per node, then
 * writes each node once. Names are resolved to indexes into targets_ the first time a clip is
 * seen, and both the names and the clips' index lists are cached until the next Bind. Position,
 * rotation and scale carry separate weight totals, so a part that no layer drives is not written.
 */
#include "engine/animation/pose_binding.h"

#include "engine/scene/object.h"

namespace eng {

void PoseBinding::Bind(Object* root) {
    root_ = Ref<Object>(root);
    targets_.clear();
    byName_.clear();
    clips_.clear();
}

// Misses are cached as -1 too, so a node added later is found only after another Bind. The rest
// pose is read here, before this binding has written to the node.
int PoseBinding::TargetOf(const std::string& name) {
    if (const auto it = byName_.find(name); it != byName_.end())
        return it->second;
    Object* root = root_.Get();
    Object* found = root && root->Name() == name ? root : (root ? root->FindDeep(name) : nullptr);
    int index = -1;
    if (found) {
        index = static_cast<int>(targets_.size());
        targets_.push_back(
            {Ref<Object>(found), found->LocalPosition(), found->LocalRotation(), found->LocalScale()});
    }
    byName_[name] = index;
    return index;
}

// The cache is keyed by address, and the reference kept in the entry stops a new clip from reusing
// that address. Entries of -1 stay in the list so that it lines up with the clip's channels. The
// clip must not be null.
const PoseBinding::ClipTargets& PoseBinding::TargetsOf(const std::shared_ptr<const AnimationClip>& clip) {
    if (const auto it = clips_.find(clip.get()); it != clips_.end())
        return it->second;
    ClipTargets t{clip, {}};
    for (const ClipChannel& c : clip->channels)
        t.channelTarget.push_back(TargetOf(c.target));
    return clips_.emplace(clip.get(), std::move(t)).first->second;
}

void PoseBinding::Apply(const ClipMixer& mixer) {
    if (!root_)
        return;
    struct Sum {
        Vec3 position{0.0f};
        Vec4 rotation{0.0f};
        Vec3 scale{0.0f};
        float wp = 0.0f, wr = 0.0f, ws = 0.0f;
    };
    std::vector<Sum> sums;
    const std::vector<MixerLayer>& layers = mixer.Layers();
    for (size_t li = 0; li < layers.size(); ++li) {
        const MixerLayer& layer = layers[li];
        const float w = mixer.Weight(li);
        if (!layer.clip || w <= 0.0f)
            continue;
        const ClipTargets& targets = TargetsOf(layer.clip);
        // TargetsOf may just have added targets, so the sums grow to match; those of earlier
        // layers are kept.
        sums.resize(targets_.size());
        const float t = layer.SampleTime();
        for (size_t ci = 0; ci < layer.clip->channels.size(); ++ci) {
            const int ti = targets.channelTarget[ci];
            if (ti < 0)
                continue;
            const ClipChannel& channel = layer.clip->channels[ci];
            const Vec4 v = SampleChannel(channel, t);
            Sum& s = sums[static_cast<size_t>(ti)];
            switch (channel.path) {
            case ChannelPath::Translation:
                s.position += Vec3(v) * w;
                s.wp += w;
                break;
            case ChannelPath::Scale:
                s.scale += Vec3(v) * w;
                s.ws += w;
                break;
            case ChannelPath::Rotation: {
                // Sum on one side of the sphere, the rest pose's.
                const Vec4 rest = Vec4FromQuat(targets_[static_cast<size_t>(ti)].restRotation);
                // A quaternion and its negative are the same rotation, but summed with opposite
                // signs they would cancel out.
                s.rotation += (glm::dot(v, rest) < 0.0f ? -v : v) * w;
                s.wr += w;
                break;
            }
            }
        }
    }
    for (size_t i = 0; i < sums.size() && i < targets_.size(); ++i) {
        const Sum& s = sums[i];
        Target& target = targets_[i];
        Object* o = target.object.Get();
        if (!o || (s.wp <= 0.0f && s.wr <= 0.0f && s.ws <= 0.0f))
            continue;
        // A position of 10 at weight 0.3 over a rest of 2 gives 3 + 2 * 0.7 = 4.4. The max keeps a
        // total rounded above 1 from giving the rest pose a negative share.
        if (s.wp > 0.0f)
            o->SetLocalPosition(s.position + target.restPosition * std::max(0.0f, 1.0f - s.wp));
        if (s.wr > 0.0f) {
            const Vec4 q = s.rotation + Vec4FromQuat(target.restRotation) * std::max(0.0f, 1.0f - s.wr);
            // The weighted sum is generally shorter than unit length, so it is normalised before
            // use as a rotation.
            o->SetLocalRotation(glm::normalize(QuatFromVec4(q)));
        }
        if (s.ws > 0.0f)
            o->SetLocalScale(s.scale + target.restScale * std::max(0.0f, 1.0f - s.ws));
    }
}

} // namespace eng
