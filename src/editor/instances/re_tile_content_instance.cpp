/*
 * Implements what coins and power-ups share as scene content of a tile: subscribing to their
 * record, drawing their hierarchy row and handling keyboard edits. The constructor adds the
 * instance to the record's views and the destructor removes it. Key moves go to the record and
 * duplication to the parent tile, so the tile must outlive the instance.
 */
#include "editor/instances/re_tile_content_instance.h"

#include "editor/instances/re_content_keys.h"
#include "editor/instances/re_leaf_row.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_coin_data.h"
#include "editor/model/re_powerup_data.h"

#include <utility>

namespace fq {

namespace {

// The record's list of views.
RESubscriberList<IRECoinView>& ViewsOf(RECoinData& coin) {
    // The overloads hide that the two records name their lists differently; a further record type
    // needs one too.
    return coin.SubscribedEditorCoins;
}
RESubscriberList<IREPowerupView>& ViewsOf(REPowerupData& powerup) {
    return powerup.SubscribedPowerups;
}

} // namespace

template <class Record, class View>
RETileContentInstance<Record, View>::RETileContentInstance(RETileInstance& tile, std::shared_ptr<Record> data,
                                                           bool clearSubscriptions)
    : Data(std::move(data)), TileParent(&tile) {
    // Must come before Add, or the instance would wipe out its own subscription. `Data` is
    // dereferenced here, so it can't be null.
    if (clearSubscriptions)
        ViewsOf(*Data) = {};
    ViewsOf(*Data).Add(this);
}

template <class Record, class View> RETileContentInstance<Record, View>::~RETileContentInstance() {
    ViewsOf(*Data).Remove(this);
}

template <class Record, class View>
void RETileContentInstance<Record, View>::DoDrawGUIInHierarchy(int level) {
    DrawLeafHierarchyRow(*this, level);
}

template <class Record, class View> void RETileContentInstance<Record, View>::DoOnScreenSizeChanged() {
    RETileInstance::UpdateInspectorRect();
}

template <class Record, class View> void RETileContentInstance<Record, View>::DoOnClickedInHeirarchy() {
    DoUpdateGUIWidgets();
    REBaseInstance::DoOnClickedInHeirarchy();
}

template <class Record, class View> void RETileContentInstance<Record, View>::DoOnPostRender() {
    TileParent->DoOnPostRender();
}

template <class Record, class View> void RETileContentInstance<Record, View>::DoUpdate(float frameTime) {
    // Built afresh for each call; the callbacks capture `this`.
    REContentKeys keys;
    keys.position = [this] { return Data->Position(); };
    keys.setPosition = [this](eng::Vec3 p) { Data->SetPosition(p); };
    keys.duplicate = [this] { TileParent->Duplicate(*Data); };
    keys.Apply(frameTime);
}

// The template's bodies are in this source file, so each record type must be instantiated here to
// link.
template class RETileContentInstance<RECoinData, IRECoinView>;
template class RETileContentInstance<REPowerupData, IREPowerupView>;

} // namespace fq
