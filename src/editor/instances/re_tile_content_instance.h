#pragma once
// What the scene objects of a tile's single coins and power-ups share: the record they show and
// the tile that owns them, their subscription to the record, the position field, a leaf row in
// the hierarchy, the inspector area of a tile's contents, the click in the hierarchy, the tile's
// overlay and the keys that move or duplicate them while selected.
//
// `Record` is RECoinData or REPowerupData, `View` the interface it reports to; the two forms are
// made in re_tile_content_instance.cpp. Owned by its tile instance (held by std::shared_ptr); the
// tile outlives it.

#include "editor/core/re_base_instance.h"
#include "editor/core/re_gui_vector3_widget.h"
#include "editor/model/re_data_views.h"

#include <memory>

namespace fq {

class RETileInstance;

template <class Record, class View> class RETileContentInstance : public REBaseInstance, public View {
public:
    ~RETileContentInstance() override;
    RETileContentInstance(const RETileContentInstance&) = delete;
    RETileContentInstance& operator=(const RETileContentInstance&) = delete;

    const std::shared_ptr<Record>& data() const { return Data; }

    // --- REBaseInstance ---
    void DoDrawGUIInHierarchy(int level) override;
    void DoOnScreenSizeChanged() override;
    void DoOnClickedInHeirarchy() override;
    void DoOnPostRender() override;
    void DoUpdate(float frameTime) override;

protected:
    // `clearSubscriptions` empties the record's list of views first (a freshly copied record).
    RETileContentInstance(RETileInstance& tile, std::shared_ptr<Record> data, bool clearSubscriptions);

    std::shared_ptr<Record> Data;
    RETileInstance* TileParent;
    REGUIVector3Widget m_PositionWidget;
};

class RECoinData;
class REPowerupData;
extern template class RETileContentInstance<RECoinData, IRECoinView>;
extern template class RETileContentInstance<REPowerupData, IREPowerupView>;

} // namespace fq
