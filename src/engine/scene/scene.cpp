/*
 * Owns a scene's root objects and takes behaviours through Awake, OnEnable, Start, the per-frame
 * calls, OnDisable and OnDestroy. Flags on each behaviour record how far it has come and are set
 * before the matching call, so a nested call does not repeat a stage. Behaviour code may create,
 * disable or destroy things meanwhile, so walks use copied Refs or indices, and removal waits in
 * queues for FlushDestroyed. While building_ is set nothing is woken; Activate then wakes the
 * scene in order. Copies are built inactive and their references remapped at the end.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/routine_runner.h"

#include <algorithm>
#include <exception>
#include <tuple>
#include <unordered_set>

namespace eng {

namespace {
// One table serves all scenes. As a local static it is built on first use, so RegisterCopy also
// works during static initialisation, whatever the order of the source files.
std::unordered_map<std::type_index, Scene::CopyFunction>& copyTable() {
    static std::unordered_map<std::type_index, Scene::CopyFunction> table;
    return table;
}
} // namespace

// A null reason stands for an exception of unknown type. The function is noexcept, so a failure
// while formatting or logging is swallowed here; if it escaped, it would terminate the program.
void ReportCallFailure(Behaviour& behaviour, const char* what, const char* reason) noexcept {
    try {
        if (reason)
            Log::Exception("{}:: {} failed: {}", behaviour.GetObject().Name(), what, reason);
        else
            Log::Exception("{}:: {} failed with an unknown exception", behaviour.GetObject().Name(), what);
    } catch (...) {
    }
}

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Scene::~Scene() {
    // Runs while the members are still alive, because OnDestroy calls may use the scene.
    Clear();
}

Object& Scene::CreateObject(std::string name, Object* parent) {
    auto owned = std::make_unique<Object>(*this, std::move(name));
    // Stays valid when owned is moved into a list, since just the pointer moves.
    Object& object = *owned;
    if (parent && &parent->GetScene() == this) {
        object.parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        if (parent)
            Log::Error("Scene:: {} asked for a parent in another scene; made a root instead", object.Name());
        roots_.push_back(std::move(owned));
    }
    return object;
}

void Scene::RegisterCopy(std::type_index type, CopyFunction copy) {
    // A second registration for the same type replaces the first.
    copyTable()[type] = std::move(copy);
}

// Copies data, behaviours and children onto an existing target, depth first, and enters the pairs
// in map for the later remapping. The target's own name and activeSelf_ are left to the caller.
void Scene::CopyInto(const Object& source, Object& target, CopyMap& map) {
    map.Add(source, target);
    target.tag_ = source.tag_;
    target.layer_ = source.layer_;
    target.localPosition_ = source.localPosition_;
    target.localRotation_ = source.localRotation_;
    target.localScale_ = source.localScale_;
    // The local values were written past the setters, so the cache has to be marked by hand.
    target.MarkTransformDirty();
    for (const auto& b : source.behaviours_) {
        if (b->destroyed_)
            continue;
        const Behaviour& behaviour = *b;
        // The lookup is by exact dynamic type, so a derived behaviour needs a registration of its
        // own.
        auto it = copyTable().find(typeid(behaviour));
        if (it == copyTable().end()) {
            Log::Warning("Scene:: {} has a behaviour that cannot be copied; the copy goes without it",
                         source.Name());
            continue;
        }
        const size_t before = target.behaviours_.size();
        it->second(*b, target);
        // The copy function may have added nothing. When the list grew, its last element is taken
        // as the copy, so a copy function has to attach that one last.
        if (target.behaviours_.size() > before) {
            target.behaviours_.back()->enabled_ = b->enabled_;
            map.Add(*b, *target.behaviours_.back());
        }
    }
    for (const auto& child : source.children_) {
        if (child->pendingDestroy_)
            continue;
        Object& copy = CreateObject(child->name_, &target);
        // Set directly instead of through SetActive, so no activity calls run while the tree is
        // incomplete.
        copy.activeSelf_ = child->activeSelf_;
        CopyInto(*child, copy, map);
    }
}

Object& Scene::Instantiate(const Object& original, Object* parent) {
    Object& copy = CreateObject(original.name_, parent);
    // Built inactive, so that no behaviour is woken before the whole copy exists.
    const bool wasActive = copy.ActiveInHierarchy();
    copy.activeSelf_ = false;
    CopyMap map;
    CopyInto(original, copy, map);
    // Now that the whole tree exists, references inside it follow it to the copy.
    std::vector<Behaviour*> copied;
    // Needs includeInactive, because the copy is inactive at this point and the search would
    // otherwise return at once.
    copy.GetComponentsInChildren(copied, true);
    for (Behaviour* b : copied)
        b->RemapReferences(map);
    copy.activeSelf_ = original.activeSelf_;
    // Wakes a copy that is active under active parents; while the scene is building, Activate does
    // this later.
    if (!building_ && wasActive && copy.ActiveInHierarchy())
        OnObjectActivated(copy);
    return copy;
}

void Scene::Destroy(Object& object) {
    if (object.pendingDestroy_)
        return;
    // Set at once, which hides the object from Find and keeps it from being queued a second time;
    // it is freed in FlushDestroyed.
    object.pendingDestroy_ = true;
    destroyObjects_.push_back(Ref<Object>(object));
}

void Scene::Destroy(Behaviour& behaviour) {
    if (behaviour.destroyed_)
        return;
    // destroyed_ is first set in FlushDestroyed, so a behaviour can be queued twice; the second
    // entry is skipped there.
    destroyBehaviours_.push_back(Ref<Behaviour>(behaviour));
}

Object* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& r : roots_) {
        if (r->name_ != first || r->pendingDestroy_)
            continue;
        if (slash == std::string_view::npos)
            return r.get();
        // Several roots may share a name, so a failed search goes on: for "UI/Panel", a first UI
        // without a Panel does not hide a second one that has it.
        if (Object* found = r->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

// Counts by walking the tree, so inactive objects and those queued for destruction are included.
size_t Scene::ObjectCount() const {
    std::vector<Object*> all;
    for (const auto& r : roots_)
        r->CollectSubtree(all);
    return all.size();
}

int Scene::ExecutionOrderOf(std::type_index type) const {
    auto it = order_.find(type);
    return it == order_.end() ? 0 : it->second;
}

void Scene::OnBehaviourAttached(Behaviour& behaviour, std::type_index type) {
    behaviour.creationIndex_ = nextCreation_++;
    behaviour.executionOrder_ = ExecutionOrderOf(type);
    // creationIndex_ orders behaviours of equal execution order and stays with them; listedIndex_
    // is issued anew when they move to another scene.
    behaviour.listedIndex_ = nextListed_++;
    all_.push_back(Ref<Behaviour>(behaviour));
    allDirty_ = true;
    // Behaviours skipped here are woken later, by Activate or OnObjectActivated.
    if (building_ || !behaviour.object_->ActiveInHierarchy())
        return;
    behaviour.awoken_ = true;
    SafeCall(behaviour, "Awake", &Behaviour::Awake);
    // Asked again because Awake may have disabled the behaviour or deactivated its object.
    if (!behaviour.destroyed_ && behaviour.enabled_ && behaviour.object_->ActiveInHierarchy())
        CallEnable(behaviour);
}

void Scene::CallEnable(Behaviour& behaviour) {
    if (behaviour.enabledCalled_ || behaviour.destroyed_)
        return;
    behaviour.enabledCalled_ = true;
    JoinFrameCalls(behaviour);
    SafeCall(behaviour, "OnEnable", &Behaviour::OnEnable);
    // Can queue a behaviour twice if it is disabled and enabled again before its Start; RunStarts
    // drops the second entry by started_.
    if (!behaviour.started_)
        toStart_.push_back(Ref<Behaviour>(behaviour));
}

void Scene::CallDisable(Behaviour& behaviour) {
    // Pairs OnDisable with an earlier OnEnable: without one there is nothing to undo.
    if (!behaviour.enabledCalled_)
        return;
    behaviour.enabledCalled_ = false;
    // The lists are just marked, because a walk over them may be in progress; Compact removes the
    // entry before the next walk.
    updates_.compact = true;
    lateUpdates_.compact = true;
    SafeCall(behaviour, "OnDisable", &Behaviour::OnDisable);
}

// Works in two passes, so the behaviours already in the active subtree have had Awake before this
// function enables the first of them.
void Scene::OnObjectActivated(Object& object) {
    if (building_)
        return;
    std::vector<Object*> subtree;
    object.CollectSubtree(subtree);
    std::vector<Ref<Object>> refs(subtree.begin(), subtree.end());
    for (const Ref<Object>& ref : refs) {
        Object* o = ref.Get();
        if (!o || !o->ActiveInHierarchy())
            continue;
        // Indexed, because Awake may add components to this object and reallocate the vector; the
        // behaviours themselves do not move.
        for (size_t i = 0; i < o->behaviours_.size(); ++i) {
            Behaviour& b = *o->behaviours_[i];
            if (b.destroyed_ || b.awoken_)
                continue;
            b.awoken_ = true;
            SafeCall(b, "Awake", &Behaviour::Awake);
        }
    }
    for (const Ref<Object>& ref : refs) {
        Object* o = ref.Get();
        if (!o || !o->ActiveInHierarchy())
            continue;
        for (size_t i = 0; i < o->behaviours_.size(); ++i) {
            Behaviour& b = *o->behaviours_[i];
            if (b.awoken_ && b.enabled_ && o->ActiveInHierarchy())
                CallEnable(b);
        }
    }
}

void Scene::OnObjectDeactivated(Object& object) {
    if (building_)
        return;
    std::vector<Object*> subtree;
    object.CollectSubtree(subtree);
    std::vector<Ref<Object>> refs(subtree.begin(), subtree.end());
    for (const Ref<Object>& ref : refs) {
        Object* o = ref.Get();
        if (!o)
            continue;
        for (size_t i = 0; i < o->behaviours_.size(); ++i) {
            Behaviour& b = *o->behaviours_[i];
            CallDisable(b);
            // Also done for behaviours that were not enabled: CallDisable ignores them, but they
            // may still own routines.
            engine_->Routines().StopAllOf(b);
        }
    }
}

void Scene::Activate() {
    // Cleared first, so that what an Awake attaches from here on is woken at once by
    // OnBehaviourAttached; such behaviours are missing from the order copied below.
    building_ = false;
    loaded_ = true;
    std::vector<Ref<Behaviour>> order;
    SortedBehaviours(order);
    for (const Ref<Behaviour>& ref : order) {
        Behaviour* b = ref.Get();
        if (!b || b->awoken_ || b->destroyed_ || !b->object_->ActiveInHierarchy())
            continue;
        b->awoken_ = true;
        SafeCall(*b, "Awake", &Behaviour::Awake);
    }
    for (const Ref<Behaviour>& ref : order) {
        Behaviour* b = ref.Get();
        if (b && b->awoken_ && b->enabled_ && b->object_->ActiveInHierarchy())
            CallEnable(*b);
    }
}

void Scene::SortedBehaviours(std::vector<Ref<Behaviour>>& out) {
    SortBehaviours();
    out = all_;
}

void Scene::SortBehaviours() {
    if (allDirty_) {
        // Must come before the sort, whose comparison dereferences both Refs without a check.
        std::erase_if(all_, [this](const Ref<Behaviour>& r) {
            const Behaviour* b = r.Get();
            return !b || b->destroyed_ || b->object_->scene_ != this;
        });
        // Lower execution order goes first, then earlier creation. As pairs of the two: (-10, 7),
        // (0, 3), (0, 5).
        std::stable_sort(all_.begin(), all_.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
            const Behaviour* x = a.Get();
            const Behaviour* y = b.Get();
            if (x->executionOrder_ != y->executionOrder_)
                return x->executionOrder_ < y->executionOrder_;
            return x->creationIndex_ < y->creationIndex_;
        });
        allDirty_ = false;
    }
}

void Scene::RunStarts() {
    while (!toStart_.empty()) {
        std::vector<Ref<Behaviour>> batch;
        // Swapped out, so behaviours enabled by a Start land in a fresh list and the outer loop
        // starts them within the same call.
        batch.swap(toStart_);
        std::stable_sort(batch.begin(), batch.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
            const Behaviour* x = a.Get();
            const Behaviour* y = b.Get();
            // Gone behaviours go to the end and count as equal to each other, which keeps the
            // ordering consistent for the sort.
            if (!x || !y)
                return x != nullptr && y == nullptr;
            if (x->executionOrder_ != y->executionOrder_)
                return x->executionOrder_ < y->executionOrder_;
            return x->creationIndex_ < y->creationIndex_;
        });
        for (const Ref<Behaviour>& ref : batch) {
            Behaviour* b = ref.Get();
            // Behaviours of an object switched off before their Start are dropped here; CallEnable
            // queues them again when it comes back.
            if (!b || b->started_ || !b->IsActiveAndEnabled())
                continue;
            b->started_ = true;
            SafeCall(*b, "Start", &Behaviour::Start);
        }
    }
}

// Keeps the list sorted by execution order, creation and listing. The listing index separates
// behaviours whose creation numbers come from different scenes and coincide.
void Scene::Join(FrameCalls& calls, Behaviour& behaviour) {
    const auto key = [](const FrameCalls::Entry& e) { return std::tie(e.order, e.creation, e.listed); };
    const FrameCalls::Entry entry{Ref<Behaviour>(behaviour), behaviour.executionOrder_,
                                  behaviour.creationIndex_, behaviour.listedIndex_};
    const auto it = std::lower_bound(calls.list.begin(), calls.list.end(), entry,
                                     [&](const auto& a, const auto& b) { return key(a) < key(b); });
    if (it != calls.list.end() && it->ref == entry.ref)
        return; // still listed since it was last disabled
    const auto at = static_cast<size_t>(it - calls.list.begin());
    calls.list.insert(it, entry);
    // While B at index 1 of A, B, C is being called, an insert at 0 or 1 moves B to 2. Raising at
    // to 2 keeps B from being called again, and C follows. An entry inserted further back is still
    // reached.
    if (calls.walking && at <= calls.at)
        ++calls.at; // before the one being called: this walk has passed its place
}

void Scene::JoinFrameCalls(Behaviour& behaviour) {
    if (behaviour.callsUpdate_)
        Join(updates_, behaviour);
    if (behaviour.callsLateUpdate_)
        Join(lateUpdates_, behaviour);
}

void Scene::Compact(FrameCalls& calls, bool Behaviour::*wanted) {
    if (!calls.compact)
        return;
    std::erase_if(calls.list, [&](const FrameCalls::Entry& e) {
        const Behaviour* b = e.ref.Get();
        // wanted points to the flag for this kind of call. The scene test drops behaviours that
        // MoveRootTo took away.
        return !b || !b->enabledCalled_ || b->destroyed_ || !(b->*wanted) || b->object_->scene_ != this;
    });
    calls.compact = false;
}

void Scene::RunFrameCalls(FrameCalls& calls, bool Behaviour::*wanted, const char* what,
                          void (Behaviour::*call)()) {
    Compact(calls, wanted);
    calls.walking = true;
    // Uses an index that Join can correct and rereads the size every round, since a call may
    // insert entries.
    for (calls.at = 0; calls.at < calls.list.size(); ++calls.at) {
        Behaviour* b = calls.list[calls.at].ref.Get();
        if (!b || !b->started_ || !b->IsActiveAndEnabled())
            continue;
        SafeCall(*b, what, call);
        // The call itself may have cleared the flag; the entry then goes before the next walk.
        if (!(b->*wanted))
            calls.compact = true;
    }
    calls.walking = false;
}

void Scene::RunUpdates() {
    RunFrameCalls(updates_, &Behaviour::callsUpdate_, "Update", &Behaviour::Update);
}

void Scene::RunLateUpdates() {
    RunFrameCalls(lateUpdates_, &Behaviour::callsLateUpdate_, "LateUpdate", &Behaviour::LateUpdate);
}

void Scene::RunGui() {
    if (usesImmediateGui_)
        ForEachLive(true, [](Behaviour& b) { SafeCall(b, "OnGui", &Behaviour::OnGui); });
}

void Scene::RunApplicationPause(bool paused) {
    ForEachLive(false, [paused](Behaviour& b) {
        // A lambda carries the argument, which the bare member pointer used for Update cannot.
        SafeCall(b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); });
    });
}

void Scene::RunApplicationFocus(bool focused) {
    ForEachLive(false, [focused](Behaviour& b) {
        SafeCall(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(focused); });
    });
}

static void RetireBehaviour(Engine& engine, Behaviour& b) {
    engine.Routines().StopAllOf(b);
}

void Scene::FlushDestroyed() {
    // OnDestroy may destroy more; loop until nothing is queued.
    while (!destroyObjects_.empty() || !destroyBehaviours_.empty()) {
        std::vector<Ref<Behaviour>> behaviours;
        behaviours.swap(destroyBehaviours_);
        for (const Ref<Behaviour>& ref : behaviours) {
            Behaviour* b = ref.Get();
            if (!b || b->destroyed_)
                continue;
            // OnDisable runs before destroyed_ is set, OnDestroy after it. A behaviour that never
            // woke gets no OnDestroy.
            CallDisable(*b);
            b->destroyed_ = true;
            RetireBehaviour(*engine_, *b);
            if (b->awoken_)
                SafeCall(*b, "OnDestroy", &Behaviour::OnDestroy);
            Object& owner = *b->object_;
            auto& list = owner.behaviours_;
            // Searched for only now, because OnDestroy may have added components and moved the
            // entries. The erase frees the behaviour, so b must not be used after it.
            auto it = std::find_if(list.begin(), list.end(), [b](auto& p) { return p.get() == b; });
            if (it != list.end())
                list.erase(it);
            allDirty_ = true;
        }

        std::vector<Ref<Object>> objects;
        objects.swap(destroyObjects_);
        // Every object of the batch is disabled, then told it goes, before any is freed: a
        // behaviour's OnDestroy may still speak to one in another object of the batch (a scene's
        // clearing destroys all its roots at once). A descendant of an object already gone went
        // with it; one whose ancestor is also queued is handled by that ancestor.
        std::vector<std::vector<Ref<Object>>> batch;
        // An object queued along with its ancestor appears in two of these lists; enabledCalled_
        // and destroyed_ keep its behaviours from being told twice.
        for (const Ref<Object>& ref : objects) {
            Object* o = ref.Get();
            if (!o)
                continue;
            std::vector<Object*> subtree;
            o->CollectSubtree(subtree);
            batch.emplace_back(subtree.begin(), subtree.end());
        }
        for (const std::vector<Ref<Object>>& refs : batch)
            for (const Ref<Object>& r : refs)
                if (Object* s = r.Get())
                    for (size_t i = 0; i < s->behaviours_.size(); ++i)
                        CallDisable(*s->behaviours_[i]);
        for (const std::vector<Ref<Object>>& refs : batch)
            for (const Ref<Object>& r : refs) {
                Object* s = r.Get();
                if (!s)
                    continue;
                for (size_t i = 0; i < s->behaviours_.size(); ++i) {
                    Behaviour& b = *s->behaviours_[i];
                    if (b.destroyed_)
                        continue;
                    b.destroyed_ = true;
                    RetireBehaviour(*engine_, b);
                    if (b.awoken_)
                        SafeCall(b, "OnDestroy", &Behaviour::OnDestroy);
                }
            }
        for (const Ref<Object>& ref : objects) {
            if (Object* still = ref.Get()) {
                // The object leaves its owner's list before it is freed, so that list is whole
                // again when the destructors of the subtree run.
                std::unique_ptr<Object> owned;
                if (still->parent_) {
                    auto& siblings = still->parent_->children_;
                    auto it = std::find_if(siblings.begin(), siblings.end(),
                                           [still](auto& c) { return c.get() == still; });
                    if (it != siblings.end()) {
                        owned = std::move(*it);
                        siblings.erase(it);
                    }
                } else {
                    owned = Detach(*still);
                }
                owned.reset();
            }
            allDirty_ = true;
        }
    }
}

void Scene::Clear() {
    // Destroy just queues, so roots_ does not change during this loop.
    for (auto& r : roots_)
        Destroy(*r);
    FlushDestroyed();
    roots_.clear();
    all_.clear();
    updates_.list.clear();
    lateUpdates_.list.clear();
    toStart_.clear();
    loaded_ = false;
}

// Takes ownership and clears the parent; activity and transform caches are left to the caller.
void Scene::Adopt(std::unique_ptr<Object> root) {
    root->parent_ = nullptr;
    roots_.push_back(std::move(root));
}

// Hands over ownership of a root, or null when the object is not one. Dropping the result frees
// the object.
std::unique_ptr<Object> Scene::Detach(Object& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &object; });
    if (it == roots_.end())
        return nullptr;
    std::unique_ptr<Object> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

// Moves a root and its subtree without running Awake, OnEnable or OnDisable, since the state flags
// travel with the behaviours. Does nothing for a child or for the same scene.
void Scene::MoveRootTo(Object& root, Scene& target) {
    if (&target == this || root.parent_)
        return;
    std::unique_ptr<Object> owned = Detach(root);
    if (!owned)
        return;
    std::vector<Object*> subtree;
    root.CollectSubtree(subtree);
    for (Object* o : subtree) {
        o->scene_ = &target;
        for (auto& b : o->behaviours_) {
            // Numbered before JoinFrameCalls, which sorts by it.
            b->listedIndex_ = target.nextListed_++;
            target.all_.push_back(Ref<Behaviour>(*b));
            if (b->enabledCalled_)
                target.JoinFrameCalls(*b);
            // Such a behaviour is still owed its Start. The old scene's queue may hold it too, and
            // started_ prevents a second call.
            if (b->enabledCalled_ && !b->started_)
                target.toStart_.push_back(Ref<Behaviour>(*b));
        }
    }
    target.allDirty_ = true;
    // The old scene's lists are cleaned later, when their filters find that scene_ has changed.
    allDirty_ = true;
    updates_.compact = true;
    lateUpdates_.compact = true;
    target.Adopt(std::move(owned));
}

} // namespace eng
