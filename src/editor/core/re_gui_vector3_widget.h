#pragma once
// A row of three number fields "X", "Y" and "Z" for a position. Each field that the user changes
// reports the whole new vector once.

#include "editor/core/re_gui_float_widget.h"
#include "engine/core/math.h"

#include <functional>

namespace fq {

class REGUIVector3Widget {
public:
    REGUIVector3Widget();

    const eng::Vec3& Position() const { return m_Position; }
    // Ignored when less than 1e-5 away from the stored position (squared distance below 1e-10).
    void SetPosition(eng::Vec3 position);
    // The three fields from the stored position.
    void UpdateStrings();
    void OnDraw();
    void SendOnPositionChanged(eng::Vec3 position);

    std::function<void(eng::Vec3)> OnPositionChanged;

private:
    REGUIFloatWidget m_XWidget{"X", 0.0f};
    REGUIFloatWidget m_YWidget{"Y", 0.0f};
    REGUIFloatWidget m_ZWidget{"Z", 0.0f};
    eng::Vec3 m_Position{0.0f};
};

} // namespace fq
