#pragma once
// The one model an editor object shows: loaded from an asset reference asynchronously, copied
// into the scene, and given back through the same reference. A slot holds at most one model: a
// new load or a release makes any load still on its way come to nothing (its asset is given
// back when it arrives), and a load that arrives after the slot is gone reaches no one.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "services/pools/asset_reference.h"

#include <functional>
#include <memory>

namespace eng {
class Engine;
class Object;
} // namespace eng

namespace fq {

class REModelSlot {
public:
    using Ready = std::function<void(eng::Object& model)>;

    REModelSlot() = default;
    ~REModelSlot();
    REModelSlot(const REModelSlot&) = delete;
    REModelSlot& operator=(const REModelSlot&) = delete;

    // Releases the current model, then starts loading `reference`; once it has loaded, its copy
    // goes under `parent` (nullptr: the scene's roots; a parent gone by then counts as none) and
    // `ready` runs with it. Without an engine or a reference nothing loads.
    void Load(eng::Engine* engine, const AssetReference& reference, eng::Object* parent, Ready ready);
    // Destroys the copy and gives its asset back; a load on its way comes to nothing.
    void Release();

    eng::Object* Model() const;
    bool Loading() const { return m_State && m_State->loading; }

private:
    struct State {
        uint64_t generation = 0;
        bool loading = false;
    };
    std::shared_ptr<State> m_State = std::make_shared<State>();
    eng::Engine* m_Engine = nullptr;
    AssetReference m_Reference; // of the current model
    eng::Ref<eng::Object> m_Model;
};

} // namespace fq
