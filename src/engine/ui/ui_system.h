#pragma once
// The interface as a whole: the shared resources, every canvas of the loaded scenes drawn over
// the scenes in sort order, and touches, text and keys routed to the canvases before the game
// sees them. A touch that a canvas took is "claimed": the game takes no tap from it.

#include "engine/core/event.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_resources.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace eng {
class Engine;
class Input;
} // namespace eng

namespace eng::ui {

class UiSystem final : public OverlaySource {
public:
    UiSystem(Engine& engine, UiResourceSettings settings);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    UiResources& Resources() { return *resources_; }

    // Once a frame, after the input has been read and before the behaviours' updates.
    void Route(const Input& input);
    // Whether a canvas has this finger (the input's id) at the moment.
    bool Claimed(int64_t finger) const { return claimed_.count(finger) > 0; }
    // Whether a canvas has this finger on something that takes drags (a scroll view, a slider).
    bool TakesDrag(int64_t finger) const;
    // The canvases give this finger up: its press is cancelled, so lifting it clicks nothing. It
    // stays claimed until it lifts.
    void LetGo(int64_t finger);

    const UiBatch* BuildOverlay(int width, int height) override;
    void LayOutOverlay(int width, int height) override;

    // Buttons a tap would reach now, topmost canvas first.
    std::vector<ButtonInfo> Buttons() const;
    // A button by field name on any canvas, shown or not, with the canvas that holds it.
    Button* FindButton(std::string_view fieldName, Canvas** canvas = nullptr) const;
    // Every button of that field name, shown or not, in drawing order, with their canvases.
    std::vector<Button*> FindAllButtons(std::string_view fieldName,
                                        std::vector<Canvas*>* canvases = nullptr) const;
    // The plain text (markup removed) of every showing label, in drawing order.
    std::vector<std::string> Texts() const;

private:
    // Canvases of the loaded scenes that are showing, in drawing order.
    std::vector<Canvas*> Canvases() const;

    Engine& engine_;
    std::unique_ptr<UiResources> resources_;
    Subscription overlay_;
    std::set<int64_t> claimed_;
    std::vector<int64_t> pendingRelease_; // fingers that ended last frame
    UiBatch batch_;
    UiBatch scratch_;
};

// A text with its markup removed.
std::string PlainText(std::string_view richText);

} // namespace eng::ui
