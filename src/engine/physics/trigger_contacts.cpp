// The physics step: trigger contacts and their reports.

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <exception>

namespace eng {

namespace {

enum class Report { Enter, Stay, Exit };

const char* NameOf(Report r) {
    switch (r) {
    case Report::Enter:
        return "OnTriggerEnter";
    case Report::Stay:
        return "OnTriggerStay";
    case Report::Exit:
        return "OnTriggerExit";
    }
    return "";
}

// Tells every listener on `object` about `other`. Each listener and the other collider are
// looked up again before each call, since a callback may destroy anything.
void Tell(const Ref<Object>& object, const Ref<Collider>& other, Report report) {
    Object* o = object.Get();
    if (!o)
        return;
    std::vector<TriggerListener*> found;
    o->GetComponents<TriggerListener>(found);
    // The raw pointers found above would dangle if a callback destroyed a listener, so
    // generation-checked references are taken before the first call.
    std::vector<Ref<Behaviour>> listeners;
    listeners.reserve(found.size());
    for (TriggerListener* l : found)
        if (auto* b = dynamic_cast<Behaviour*>(l))
            listeners.emplace_back(b);

    for (const Ref<Behaviour>& ref : listeners) {
        // A destroyed listener gives null here, and the cast passes null through.
        auto* listener = dynamic_cast<TriggerListener*>(ref.Get());
        if (!listener)
            continue;
        // Enter and Stay hand over a reference and so need a live collider; Exit takes a pointer
        // and is still told with null.
        Collider* c = other.Get();
        if (!c && report != Report::Exit)
            return;
        // An exception from a callback stops here, so the other listeners are still told and
        // Simulate reaches the line that clears `stepping`.
        try {
            switch (report) {
            case Report::Enter:
                listener->OnTriggerEnter(*c);
                break;
            case Report::Stay:
                listener->OnTriggerStay(*c);
                break;
            case Report::Exit:
                listener->OnTriggerExit(c);
                break;
            }
        } catch (const std::exception& e) {
            // Looked up afresh, because the callback may have destroyed the object before it
            // threw.
            Object* still = object.Get();
            Log::Exception(fmt::format("PhysicsWorld:: {} on '{}' threw: {}", NameOf(report),
                                       still ? still->Name() : std::string("(destroyed)"), e.what()));
        } catch (...) {
            Log::Exception(fmt::format("PhysicsWorld:: {} threw an unknown exception", NameOf(report)));
        }
    }
}

// Each object hears about the other side's collider, hence the crossed arguments.
void TellBoth(const TriggerPair& pair, Report report) {
    Tell(pair.objectA, pair.b, report);
    Tell(pair.objectB, pair.a, report);
}

} // namespace

// Collects the pairs now in contact and compares them with those of the last step to get exits,
// enters and stays. The length of the step is only checked, since contacts depend on placement
// alone.
void PhysicsWorld::Simulate(float seconds) {
    // The negated test also refuses NaN.
    if (!(seconds > 0.0f)) {
        Log::Warning("PhysicsWorld:: Simulate: the step must be positive, not {}", seconds);
        return;
    }
    PhysicsState& w = *impl_;
    if (w.stepping) {
        Log::Warning("PhysicsWorld:: Simulate called from inside a trigger callback; ignored");
        return;
    }
    w.stepping = true;
    // Has to come before the loop, which reads each body's placement and validity.
    w.Sync();

    // Every pair with a trigger in it, found from each trigger's side (two triggers find each
    // other twice).
    std::vector<TriggerPair> current;
    std::vector<ColliderBody*> others;
    for (const auto& body : w.bodies) {
        if (!body->collider->IsTrigger() || !body->placed.valid)
            continue;
        others.clear();
        // The mask lets all layers through; the trigger's own layer, passed as `onlyWith`, is what
        // applies the layer pairs.
        w.Overlaps(body->bullet, kAllLayers, TriggerInteraction::Collide, body->object->Layer(), others);
        for (ColliderBody* other : others) {
            // The lower serial goes first whichever side found the pair: triggers 3 and 7 give (3,
            // 7) both times, so the duplicate can be recognised.
            const bool first = body->serial < other->serial;
            ColliderBody* a = first ? body.get() : other;
            ColliderBody* b = first ? other : body.get();
            current.push_back({a->serial, b->serial, Ref<Collider>(a->collider), Ref<Collider>(b->collider),
                               Ref<Object>(a->object), Ref<Object>(b->object)});
        }
    }
    // unique drops only neighbouring repeats, and the set operations and lower_bound below need
    // sorted ranges.
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end(),
                              [](const TriggerPair& x, const TriggerPair& y) { return x.SameAs(y); }),
                  current.end());

    // With (1, 2) and (1, 3) from the last step and (1, 3) and (2, 5) now, (1, 2) exits, (2, 5)
    // enters and (1, 3) stays.
    std::vector<TriggerPair> exits, enters, stays;
    std::set_difference(w.contacts.begin(), w.contacts.end(), current.begin(), current.end(),
                        std::back_inserter(exits));
    std::set_difference(current.begin(), current.end(), w.contacts.begin(), w.contacts.end(),
                        std::back_inserter(enters));
    std::set_intersection(current.begin(), current.end(), w.contacts.begin(), w.contacts.end(),
                          std::back_inserter(stays));
    // The three lists hold their own copies of the pairs, so erasing from contacts below doesn't
    // disturb the loops.
    w.contacts = std::move(current);

    for (const TriggerPair& pair : exits)
        TellBoth(pair, Report::Exit);
    // A pair whose collider left the world before its enter was told never began; one that
    // began and then lost a collider is ended at the next step.
    for (const TriggerPair& pair : enters) {
        // An exit callback, or an earlier enter, may have removed a collider. Dropping the pair
        // from contacts keeps the next step from reporting an exit that had no enter.
        if (!w.Registered(pair.a, pair.first) || !w.Registered(pair.b, pair.second)) {
            auto it = std::lower_bound(w.contacts.begin(), w.contacts.end(), pair);
            if (it != w.contacts.end() && it->SameAs(pair))
                w.contacts.erase(it);
            continue;
        }
        TellBoth(pair, Report::Enter);
    }
    for (const TriggerPair& pair : stays)
        if (w.Registered(pair.a, pair.first) && w.Registered(pair.b, pair.second))
            TellBoth(pair, Report::Stay);
    w.stepping = false;
}

} // namespace eng
