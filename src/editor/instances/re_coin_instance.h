#pragma once
// The scene object of one single coin of a tile: a coin model under the tile's model, a row in
// the hierarchy, the "Coin Inspector" and keyboard moves while selected.
//
// Owned by its tile instance (held by std::shared_ptr); the tile outlives it.

#include "editor/core/re_base_instance.h"
#include "editor/core/re_gui_vector3_widget.h"
#include "editor/model/re_data_views.h"
#include "engine/core/handle.h"

#include <memory>
#include <string>
#include <utility>

namespace fq {

class RECoinData;
class RETileInstance;

class RECoinInstance : public REBaseInstance, public IRECoinView {
public:
    // `clearSubscriptions` empties the record's list of views first (a freshly copied record).
    RECoinInstance(RETileInstance& tile, std::shared_ptr<RECoinData> data, bool clearSubscriptions);
    // The same, in the order the tile makes its content views.
    RECoinInstance(std::shared_ptr<RECoinData> data, RETileInstance& tile, bool clearSubscriptions)
        : RECoinInstance(tile, std::move(data), clearSubscriptions) {}
    ~RECoinInstance() override;
    RECoinInstance(const RECoinInstance&) = delete;
    RECoinInstance& operator=(const RECoinInstance&) = delete;

    const std::shared_ptr<RECoinData>& data() const { return Data; }

    // --- REBaseInstance ---
    void _DrawGUIInHierarchy(int level) override;
    bool _DrawInspectorWindow() override;
    void _OnScreenSizeChanged() override;
    std::string _GetHeirarchyName() override;
    void _UpdateGUIWidgets() override;
    void _OnClickedInHeirarchy() override;
    void _AddToScene(eng::Object* parent, eng::Vec3 position) override;
    void _SetPosition(eng::Vec3 position) override;
    void _RemoveFromScene() override;
    eng::Vec3 _GetWorldPosition() override;
    void _OnPostRender() override;
    void _Update(float frameTime) override;

    // --- IRECoinView ---
    void OnCoinDataPositionChanged(eng::Vec3 position) override;

    // The position field's change callback.
    void OnGUIPositionModified(eng::Vec3 position);

private:
    std::shared_ptr<RECoinData> Data;
    RETileInstance* TileParent;
    REGUIVector3Widget m_PositionWidget;
    eng::Ref<eng::Object> CoinMesh;
};

} // namespace fq
