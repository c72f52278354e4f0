#pragma once
// The immediate-mode interface: one layer that owns the interface's context (it writes no
// settings file), feeds it the engine's input at the start of each frame, claims the pointer and
// the keys that the interface takes, and turns what was drawn into one interface batch for the
// renderer. It runs a whole frame also when nothing draws (the null renderer), so tools can
// press what it shows.

#include "engine/render/render_system.h"
#include "engine/render/renderer.h"

#include <string>

namespace eng {

class Input;

namespace gui {

struct ImGuiLayerSettings {
    std::string fontPath = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Medium.otf";
    float fontPixels = 17.0f; // at interface scale 1
};

class ImGuiLayer final : public OverlaySource {
public:
    ImGuiLayer(Renderer& renderer, ImGuiLayerSettings settings = {});
    ~ImGuiLayer() override;
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // Starts a frame of `deltaSeconds` on a screen of width x height pixels; what the interface
    // takes of this frame's input is claimed from `input`.
    void BeginFrame(Input& input, float deltaSeconds, int width, int height);
    // Ends the frame: the batch to draw and the record of items are ready.
    void EndFrame();
    bool InFrame() const { return inFrame_; }
    // A frame in which no scene uses the interface: nothing is drawn or recorded.
    void Idle();

    // Whether, at the start of this frame, the interface had the pointer or the keys.
    bool WantsPointer() const { return wantsPointer_; }
    bool WantsKeys() const { return wantsKeys_; }

    const UiBatch* BuildOverlay(int width, int height) override;

private:
    void FeedInput(Input& input);
    void BuildBatch();

    Renderer& renderer_;
    ImGuiLayerSettings settings_;
    struct Context;
    Context* context_ = nullptr;
    TextureId fontTexture_ = 0;
    UiBatch batch_;
    bool inFrame_ = false;
    bool wantsPointer_ = false;
    bool wantsKeys_ = false;
    bool pointerDown_ = false;
};

} // namespace gui
} // namespace eng
