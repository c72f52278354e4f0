/*
 * Keeps a tree of objects through owning child lists and raw parent pointers, and derives world
 * transforms, activity and lookups by walking that tree. The local position, rotation and scale
 * are the stored truth; a change marks the whole subtree dirty, and the world matrix is rebuilt
 * when it is next read. Activity is compared as the effective state before and after a change, and
 * the scene is told when it flipped. Reparenting moves ownership between a parent's list and the
 * scene's roots, so the scene takes part in it.
 */
#include "engine/scene/object.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace eng {

Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

Object::~Object() {
    // Children first, then own behaviours, newest first; OnDestroy ran already in the scene.
    children_.clear();
    // Popped one by one because a vector's own clear does not promise the order in which elements
    // are destroyed.
    while (!behaviours_.empty())
        behaviours_.pop_back();
}

void Object::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (auto& c : children_)
        c->SetLayerRecursively(layer);
}

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_)
            return false;
    return true;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    // Must be read before the flag changes. Under an inactive parent both readings are false, so
    // PropagateActivity tells the scene nothing and just the flag is kept.
    const bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    PropagateActivity(wasActive);
}

void Object::PropagateActivity(bool wasActive) {
    const bool nowActive = ActiveInHierarchy();
    if (wasActive == nowActive)
        return;
    if (nowActive)
        scene_->OnObjectActivated(*this);
    else
        scene_->OnObjectDeactivated(*this);
}

// Lists parents before their children. The pointers are raw, so callers that go on to run
// behaviour code turn them into Refs first.
void Object::CollectSubtree(std::vector<Object*>& out) {
    out.push_back(this);
    for (auto& c : children_)
        c->CollectSubtree(out);
}

void Object::SetParent(Object* parent, bool keepWorld) {
    if (parent == parent_)
        return;
    // A cycle would make the walks up parent_ endless.
    if (parent == this || (parent && parent->IsChildOf(*this))) {
        Log::Error("Object:: Cannot put {} under its own descendant", name_);
        return;
    }
    // World values are taken while the old ancestors still apply; once parent_ has changed they
    // can no longer be computed.
    const Vec3 worldPos = Position();
    const Quat worldRot = Rotation();
    const Vec3 worldScale = LossyScale();
    const bool wasActive = ActiveInHierarchy();

    // Holds ownership between the two lists, since erasing the list entry would otherwise free
    // this object.
    std::unique_ptr<Object> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = scene_->Detach(*this);
    }
    if (parent && &parent->GetScene() != scene_) {
        Log::Error("Object:: Cannot put {} under an object of another scene", name_);
        scene_->Adopt(std::move(self));
        return;
    }
    parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(self));
    else
        scene_->Adopt(std::move(self));

    if (keepWorld) {
        // parent_ is already the new one, so the setters convert into its space.
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vec3 parentScale = parent ? parent->LossyScale() : Vec3{1.0f};
        // Divides the new parent's scale out per axis: world 2 under a parent of 4 gives local
        // 0.5. An axis on which the parent is scaled to 0 gets 0 instead of a division by zero.
        localScale_ = Vec3{parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                           parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                           parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f};
    }
    MarkTransformDirty();
    PropagateActivity(wasActive);
}

int Object::SiblingIndex() const {
    if (!parent_) {
        for (size_t i = 0; i < scene_->RootCount(); ++i)
            if (scene_->Root(i) == this)
                return static_cast<int>(i);
        return 0;
    }
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this)
            return static_cast<int>(i);
    return 0;
}

void Object::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& c) { return c.get() == this; });
    if (it == list.end())
        return;
    std::unique_ptr<Object> self = std::move(*it);
    list.erase(it);
    // Clamped after the removal, when the list is one shorter: among three siblings, index 2 and 1
    // << 30 both become 2, the end. Negative values become 0.
    const size_t at = std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

// Descends one name per round: "Panel/Button" picks the child Panel, then Button among its
// children. The first child with a matching name is taken, without trying later ones of the same
// name. An empty path gives nullptr, not this object.
Object* Object::Find(std::string_view path) const {
    const Object* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (auto& c : current->children_)
            if (c->name_ == part && !c->pendingDestroy_) {
                next = c.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(current == this ? nullptr : current);
}

Object* Object::FindDeep(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name && !c->pendingDestroy_)
            return c.get();
        if (Object* found = c->FindDeep(name))
            return found;
    }
    return nullptr;
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &ancestor)
            return true;
    return false;
}

// ---- transform ----

void Object::MarkTransformDirty() {
    worldDirty_ = true;
    ++transformVersion_;
    // Descends even when this object is already dirty, so the descendants' versions rise with
    // every change, not just with the first since the last read.
    for (auto& c : children_)
        c->MarkTransformDirty();
}

void Object::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkTransformDirty();
}
void Object::SetLocalRotation(Quat q) {
    localRotation_ = glm::normalize(q);
    MarkTransformDirty();
}
void Object::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkTransformDirty();
}
void Object::SetLocalPositionAndRotation(Vec3 p, Quat q) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    MarkTransformDirty();
}

void Object::UpdateWorldCache() const {
    if (!worldDirty_)
        return;
    const Mat4 local = Compose(localPosition_, localRotation_, localScale_);
    // Reading the parent through LocalToWorld refreshes stale ancestors first, from the top down.
    world_ = parent_ ? parent_->LocalToWorld() * local : local;
    worldDirty_ = false;
}

const Mat4& Object::LocalToWorld() const {
    UpdateWorldCache();
    return world_;
}

Mat4 Object::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

uint64_t Object::TransformVersion() const {
    return transformVersion_;
}

Vec3 Object::Position() const {
    return Vec3{LocalToWorld()[3]};
}

// Multiplies the local rotations up the chain instead of taking them from the world matrix, where
// scale is mixed in.
Quat Object::Rotation() const {
    Quat q = localRotation_;
    for (const Object* o = parent_; o; o = o->parent_)
        q = o->localRotation_ * q;
    return q;
}

// A product per axis that ignores the rotations between levels, so under a rotated, unevenly
// scaled parent it is an approximation.
Vec3 Object::LossyScale() const {
    Vec3 s = localScale_;
    for (const Object* o = parent_; o; o = o->parent_)
        s *= o->localScale_;
    return s;
}

void Object::SetPosition(Vec3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Object::SetRotation(Quat q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
}

void Object::SetPositionAndRotation(Vec3 p, Quat q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 Object::Forward() const {
    return Normalized(Rotation() * kForward);
}
Vec3 Object::Right() const {
    return Normalized(Rotation() * kRight);
}
Vec3 Object::Up() const {
    return Normalized(Rotation() * kUp);
}

void Object::Translate(Vec3 delta, bool worldSpace) {
    SetPosition(Position() + (worldSpace ? delta : Rotation() * delta));
}

void Object::Rotate(Vec3 eulerDegrees, bool worldSpace) {
    const Quat r = EulerDegrees(eulerDegrees);
    // Multiplying from the left turns about the world axes, from the right about the object's own.
    if (worldSpace)
        SetRotation(r * Rotation());
    else
        SetLocalRotation(localRotation_ * r);
}

void Object::LookAt(Vec3 worldTarget, Vec3 up) {
    const Vec3 dir = worldTarget - Position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (glm::dot(dir, dir) > 0.0f)
        SetRotation(LookRotation(dir, up));
}

Vec3 Object::TransformPoint(Vec3 local) const {
    return Vec3{LocalToWorld() * Vec4{local, 1.0f}};
}
Vec3 Object::InverseTransformPoint(Vec3 world) const {
    return Vec3{WorldToLocal() * Vec4{world, 1.0f}};
}
// Applies rotation alone, so the length of the vector does not depend on scale.
Vec3 Object::TransformDirection(Vec3 local) const {
    return Rotation() * local;
}
Vec3 Object::InverseTransformDirection(Vec3 world) const {
    return glm::inverse(Rotation()) * world;
}

// ---- behaviours ----

void Object::Attach(std::unique_ptr<Behaviour> behaviour, std::type_index type) {
    Behaviour& b = *behaviour;
    // The back pointer and the list entry must be in place before the scene is told, because it
    // may run Awake at once. b stays valid, since moving the unique_ptr does not move the
    // behaviour.
    b.object_ = this;
    behaviours_.push_back(std::move(behaviour));
    scene_->OnBehaviourAttached(b, type);
}

} // namespace eng
