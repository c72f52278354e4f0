#pragma once
// A scene object: a place in the hierarchy (with its transform), a name, tag and layer, an
// active flag, and the behaviours it owns. Objects own their children; the scene owns its roots.
// Destroy is deferred to the end of the frame; a Ref reads as absent from then on.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace eng {

class Scene;

class Object final : public Tracked {
public:
    Object(Scene& scene, std::string name);
    ~Object() override;

    // --- identity ---
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerRecursively(int layer);
    Scene& GetScene() const { return *scene_; }

    // --- activity ---
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool PendingDestroy() const { return pendingDestroy_; }

    // --- hierarchy ---
    Object* Parent() const { return parent_; }
    // Moves the object under `parent` (nullptr: to the scene's roots). With keepWorld the world
    // position, rotation and scale are kept, otherwise the local ones.
    void SetParent(Object* parent, bool keepWorld = true);
    size_t ChildCount() const { return children_.size(); }
    Object* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // Finds a descendant by a "/"-separated path of names ("Panel/Button"), or nullptr.
    Object* Find(std::string_view path) const;
    // Finds the first descendant (depth first, self excluded) with this name, or nullptr.
    Object* FindDeep(std::string_view name) const;
    bool IsChildOf(const Object& ancestor) const;

    // --- transform ---
    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalScale(Vec3 s);
    void SetLocalPositionAndRotation(Vec3 p, Quat q);
    Vec3 LocalEulerAngles() const { return ToEulerDegrees(localRotation_); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(EulerDegrees(degrees)); }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 LossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetPositionAndRotation(Vec3 p, Quat q);
    Vec3 EulerAngles() const { return ToEulerDegrees(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(EulerDegrees(degrees)); }

    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;
    void Translate(Vec3 delta, bool worldSpace = false);
    void Rotate(Vec3 eulerDegrees, bool worldSpace = false);
    void LookAt(Vec3 worldTarget, Vec3 up = kUp);

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;
    Vec3 InverseTransformDirection(Vec3 world) const;
    // Counts every change of this object's world transform (or an ancestor's); colliders and
    // renderers compare it to skip work.
    uint64_t TransformVersion() const;

    // --- behaviours ---
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned), typeid(T));
        return ref;
    }
    template <class T> T* GetComponent() const {
        for (const auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get()); t && !b->destroyed_)
                return t;
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get()); t && !b->destroyed_)
                out.push_back(t);
    }
    // Self first, then children depth first; inactive objects only with includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (const auto& c : children_)
            if (T* t = c->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        GetComponents(out);
        for (const auto& c : children_)
            c->GetComponentsInChildren(out, includeInactive);
    }
    template <class T> T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    size_t BehaviourCount() const { return behaviours_.size(); }
    Behaviour* BehaviourAt(size_t i) const { return i < behaviours_.size() ? behaviours_[i].get() : nullptr; }

private:
    friend class Scene;
    friend class Behaviour;

    void Attach(std::unique_ptr<Behaviour> behaviour, std::type_index type);
    void MarkTransformDirty();
    void UpdateWorldCache() const;
    // Called when ActiveInHierarchy may have changed for this subtree.
    void PropagateActivity(bool wasActive);
    void CollectSubtree(std::vector<Object*>& out);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;

    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    mutable Mat4 world_{1.0f};
    mutable bool worldDirty_ = true;
    mutable uint64_t transformVersion_ = 1;
};

// Shows or hides the object a reference names; nothing when it is gone.
inline void SetActive(const Ref<Object>& object, bool active) {
    if (Object* o = object.Get())
        o->SetActive(active);
}

// Shows or hides the object a behaviour (a button, a label, ...) sits on; nothing when it is gone.
template <class T>
requires std::derived_from<T, Behaviour>
void SetActive(const Ref<T>& behaviour, bool active) {
    if (T* b = behaviour.Get())
        b->GetObject().SetActive(active);
}

} // namespace eng
