/*
 * Hands out numbered slots to live objects and reuses them, with a generation that tells a slot's
 * present owner from earlier ones. Acquire, Release and Resolve share one table without a lock, so
 * they must not run at once on several threads. An id stays good from its Acquire to its Release.
 */
#include "engine/core/handle.h"

#include <vector>

namespace eng::slots {

namespace {
struct Slot {
    Tracked* owner = nullptr;
    uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{Slot{}}; // slot 0 stays empty
    std::vector<uint32_t> free;
    size_t live = 0;
};

Table& table() {
    // Never destroyed, so statics that hold Refs may outlive everything else at exit.
    static Table* t = new Table();
    return *t;
}
} // namespace

SlotId Acquire(Tracked* owner) {
    Table& t = table();
    uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[index].owner = owner;
    ++t.live;
    return {index, t.slots[index].generation};
}

void Release(SlotId id) {
    Table& t = table();
    if (id.index == 0 || id.index >= t.slots.size())
        return;
    Slot& slot = t.slots[id.index];
    if (slot.generation != id.generation)
        return;
    slot.owner = nullptr;
    // Makes older ids fail in Resolve: {3, 1} gives null once slot 3 is at generation 2.
    ++slot.generation;
    // On wrapping, 0 is skipped because a default SlotId carries it.
    if (slot.generation == 0)
        slot.generation = 1;
    t.free.push_back(id.index);
    --t.live;
}

Tracked* Resolve(SlotId id) {
    Table& t = table();
    if (id.index == 0 || id.index >= t.slots.size())
        return nullptr;
    const Slot& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.owner : nullptr;
}

size_t LiveCount() {
    return table().live;
}

} // namespace eng::slots
