#pragma once
// Generation-checked references. Anything that derives from Tracked owns a slot in one
// process-wide table for as long as it lives; a Ref names that slot and its generation, so it
// reads as absent once the thing is gone, however long the Ref itself is kept (statics too).

#include <cstdint>
#include <functional>

namespace eng {

struct SlotId {
    uint32_t index = 0; // 0 is never used, so a default SlotId names nothing
    uint32_t generation = 0;
    bool operator==(const SlotId&) const = default;
};

class Tracked;

namespace slots {
SlotId Acquire(Tracked* owner);
void Release(SlotId id);
Tracked* Resolve(SlotId id);
size_t LiveCount();
} // namespace slots

class Tracked {
public:
    Tracked() : slot_(slots::Acquire(this)) {}
    // A copy is a new thing with a slot of its own (templates are copied this way).
    Tracked(const Tracked&) : slot_(slots::Acquire(this)) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { slots::Release(slot_); }

    SlotId Slot() const { return slot_; }

private:
    SlotId slot_;
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Tracked*>(target)->Slot() : SlotId{}) {}
    Ref(T& target) : id_(static_cast<const Tracked&>(target).Slot()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The target, or nullptr once it has been destroyed.
    T* Get() const { return static_cast<T*>(slots::Resolve(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Alive() const { return Get() != nullptr; }
    void Reset() { id_ = {}; }

    SlotId Id() const { return id_; }
    bool operator==(const Ref& other) const { return id_ == other.id_; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    SlotId id_;
};

} // namespace eng

template <class T> struct std::hash<eng::Ref<T>> {
    size_t operator()(const eng::Ref<T>& r) const noexcept {
        return (static_cast<size_t>(r.Id().generation) << 32) ^ r.Id().index;
    }
};
