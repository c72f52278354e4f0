#pragma once
// The scene-side counterpart of one tile: it wraps one tile record, sits in one place (a
// segment's list or the loose workspace tiles) and shows its row in the hierarchy.
//
// What is here is what the editor's lists, workspace and selection need: the record, the parent
// segment, placement and a plain hierarchy row.

#include "editor/core/re_base_instance.h"

#include <memory>
#include <string>

namespace fq {

class RETileData;
class RESegmentInstance;

class RETileInstance : public REBaseInstance {
public:
    // `clearSubscriptions` is set only for a freshly cloned record.
    RETileInstance(std::shared_ptr<RETileData> tileData, bool clearSubscriptions);
    ~RETileInstance() override;

    const std::shared_ptr<RETileData>& data() const { return m_Data; }

    void _DrawGUIInHierarchy(int level) override;
    std::string _GetHeirarchyName() override;
    void _AddToScene(eng::Object* parent, eng::Vec3 position) override;
    void _SetPosition(eng::Vec3 position) override;
    void _RemoveFromScene() override;
    eng::Vec3 _GetWorldPosition() override;

    // The segment whose list holds this instance; set by the segment whenever it draws or places
    // its tiles, cleared by the editor when it draws the loose tiles.
    std::weak_ptr<RESegmentInstance> CurrentParent;

private:
    std::shared_ptr<RETileData> m_Data;
    eng::Vec3 m_Position{0.0f};
    bool m_Placed = false;
};

} // namespace fq
