#include "editor/instances/re_tile_instance.h"

#include "editor/instances/re_hierarchy_row.h"
#include "editor/instances/re_segment_instance.h"
#include "editor/model/re_tile_data.h"

namespace fq {

RETileInstance::RETileInstance(std::shared_ptr<RETileData> tileData, bool /*clearSubscriptions*/)
    : m_Data(std::move(tileData)) {
    // LEAD: the record's notifications (SubscribedTiles) join here with the tile's views.
}

RETileInstance::~RETileInstance() = default;

void RETileInstance::_DrawGUIInHierarchy(int level) {
    DrawHierarchyRow(*this, level);
    _DrawExpandedGUI(level + 1);
}

std::string RETileInstance::_GetHeirarchyName() {
    return m_Data ? m_Data->Name : std::string();
}

void RETileInstance::_AddToScene(eng::Object* /*parent*/, eng::Vec3 position) {
    m_Position = position;
    m_Placed = true;
    InvokeDelayedActions();
}

void RETileInstance::_SetPosition(eng::Vec3 position) {
    m_Position = position;
}

void RETileInstance::_RemoveFromScene() {
    m_Placed = false;
}

eng::Vec3 RETileInstance::_GetWorldPosition() {
    // Inside a segment the position is the segment's plus the tile's place along it.
    if (auto parent = CurrentParent.lock())
        return parent->_GetWorldPosition() + m_Position;
    return m_Position;
}

} // namespace fq
