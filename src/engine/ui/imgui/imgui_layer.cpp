/*
 * Runs Dear ImGui for the engine. The constructor sets up the context and the font texture; after
 * that each frame goes from BeginFrame through the widgets' own calls to EndFrame. BeginFrame
 * feeds in the input, opens the ImGui frame and claims the pointer and the keys that ImGui wants.
 * EndFrame collects the texts, renders, and copies ImGui's draw lists into batch_, which
 * BuildOverlay hands out until it is next rebuilt or cleared.
 */
#include "engine/ui/imgui/imgui_layer.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/imgui/gui_items.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <imgui.h>
#include <imgui_internal.h>
#include <string_view>

namespace eng::gui {

struct ImGuiLayer::Context {
    ImGuiContext* imgui = nullptr;
};

namespace {

// The engine's key names that the interface needs, at their own slots of the key table.
struct KeySlot {
    ImGuiKey key;
    const char* name;
};
// An entry's index here is its slot in ImGui's KeysDown: the constructor stores the index in
// KeyMap and FeedInput sets KeysDown at the same index, so tab is slot 0 and left is slot 1. Both
// loops walk this array, so a new key needs only a new entry.
constexpr std::array kKeySlots{
    KeySlot{ImGuiKey_Tab, "tab"},
    KeySlot{ImGuiKey_LeftArrow, "left"},
    KeySlot{ImGuiKey_RightArrow, "right"},
    KeySlot{ImGuiKey_UpArrow, "up"},
    KeySlot{ImGuiKey_DownArrow, "down"},
    KeySlot{ImGuiKey_PageUp, "pageup"},
    KeySlot{ImGuiKey_PageDown, "pagedown"},
    KeySlot{ImGuiKey_Home, "home"},
    KeySlot{ImGuiKey_End, "end"},
    KeySlot{ImGuiKey_Insert, "insert"},
    KeySlot{ImGuiKey_Delete, "delete"},
    KeySlot{ImGuiKey_Backspace, "backspace"},
    KeySlot{ImGuiKey_Space, "space"},
    KeySlot{ImGuiKey_Enter, "return"},
    KeySlot{ImGuiKey_Escape, "escape"},
    KeySlot{ImGuiKey_KeyPadEnter, "keypad enter"},
    KeySlot{ImGuiKey_A, "a"},
    KeySlot{ImGuiKey_C, "c"},
    KeySlot{ImGuiKey_V, "v"},
    KeySlot{ImGuiKey_X, "x"},
    KeySlot{ImGuiKey_Y, "y"},
    KeySlot{ImGuiKey_Z, "z"},
};

bool AnyKey(const Input& input, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return input.RawKey(n); });
}

} // namespace

ImGuiLayer::ImGuiLayer(Renderer& renderer, ImGuiLayerSettings settings)
    : renderer_(renderer), settings_(std::move(settings)), context_(new Context) {
    IMGUI_CHECKVERSION();
    context_->imgui = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_->imgui);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // the editor lays its panels out itself
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    // A window with a title bar moves by it alone; a press on its body is for its controls.
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (size_t i = 0; i < kKeySlots.size(); ++i)
        io.KeyMap[kKeySlots[i].key] = static_cast<int>(i);
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 0.0f;
    style.FrameRounding = 3.0f;
    style.WindowBorderSize = 1.0f;
    // Compact enough for narrow tool columns (the editor's toolbox is 110 pixels wide).
    style.WindowPadding = ImVec2(6.0f, 6.0f);
    style.FramePadding = ImVec2(4.0f, 3.0f);
    style.ItemSpacing = ImVec2(6.0f, 4.0f);
    style.ScrollbarSize = 10.0f;
    // Panels are opaque: where two overlap, the one behind must not read through the one in front.
    style.Colors[ImGuiCol_WindowBg].w = 1.0f;
    style.Colors[ImGuiCol_PopupBg].w = 1.0f;

    // With an error code, a failed existence check counts as a missing file instead of throwing.
    // The check comes first because ImGui treats a font file it cannot open as a usage error.
    std::error_code ec;
    ImFontConfig font;
    font.OversampleH = 2;
    font.OversampleV = 2;
    if (std::filesystem::exists(settings_.fontPath, ec) &&
        io.Fonts->AddFontFromFileTTF(settings_.fontPath.c_str(), settings_.fontPixels, &font)) {
    } else {
        Log::Warning("ImGuiLayer:: font {} not found: using the built-in one", settings_.fontPath);
        io.Fonts->AddFontDefault();
    }
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    Image atlas(width, height);
    std::copy(pixels, pixels + static_cast<size_t>(width) * height * 4, atlas.pixels.begin());
    fontTexture_ = renderer_.CreateTexture(atlas, true);
    // The texture id travels through ImGui inside its pointer-sized handle; BuildBatch casts it
    // back the same way.
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(fontTexture_)));
    // The pixels have been copied into `atlas` and handed to the renderer, so ImGui's own copy can
    // go.
    io.Fonts->ClearTexData();
}

// An open frame is closed with ImGui's own EndFrame, as no batch is needed any more. The font
// texture belongs to the renderer and not to the context, so it is destroyed separately, and the
// renderer must still exist here.
ImGuiLayer::~ImGuiLayer() {
    ImGui::SetCurrentContext(context_->imgui);
    if (inFrame_)
        ImGui::EndFrame();
    ImGui::DestroyContext(context_->imgui);
    delete context_;
    if (fontTexture_)
        renderer_.DestroyTexture(fontTexture_);
}

void ImGuiLayer::FeedInput(Input& input) {
    ImGuiIO& io = ImGui::GetIO();
    // The first finger is the pointer (the driver presses with one); without one, the mouse.
    const std::vector<Touch>& touches = input.RawTouches();
    if (!touches.empty()) {
        const Touch& t = touches.front();
        io.MousePos = ImVec2(t.position.x, t.position.y);
        // The touch that ends still sets the position, so the release reaches ImGui at the place
        // where the finger was lifted.
        pointerDown_ = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    } else {
        io.MousePos = ImVec2(input.MousePosition().x, input.MousePosition().y);
        // Without a touch the mouse gives only the position; the main button counts as up.
        pointerDown_ = false;
    }
    io.MouseDown[0] = pointerDown_;
    io.MouseDown[1] = input.RawKey("mouse right");
    io.MouseDown[2] = input.RawKey("mouse middle");
    io.MouseWheel = input.RawWheel().y;
    io.MouseWheelH = input.RawWheel().x;
    for (size_t i = 0; i < kKeySlots.size(); ++i)
        io.KeysDown[i] = input.RawKey(kKeySlots[i].name);
    io.KeyCtrl = AnyKey(input, {"left ctrl", "right ctrl"});
    io.KeyShift = AnyKey(input, {"left shift", "right shift"});
    io.KeyAlt = AnyKey(input, {"left alt", "right alt"});
    io.KeySuper = AnyKey(input, {"left gui", "right gui"});
    if (!input.RawText().empty())
        io.AddInputCharactersUTF8(input.RawText().c_str());
}

void ImGuiLayer::BeginFrame(Input& input, float deltaSeconds, int width, int height) {
    ImGui::SetCurrentContext(context_->imgui);
    // ImGui cannot start a frame inside another, so one left open is finished first, with its
    // batch and item records.
    if (inFrame_)
        EndFrame();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
    // ImGui requires a positive time step, so a delta of zero or less becomes 0.0001 seconds.
    io.DeltaTime = std::max(deltaSeconds, 1e-4f);
    FeedInput(input);
    ImGui::NewFrame();
    inFrame_ = true;
    // Decided from this frame's pointer against last frame's windows.
    wantsPointer_ = io.WantCaptureMouse;
    // A text field being edited takes the keys too, so that typing does not also act elsewhere.
    wantsKeys_ = io.WantCaptureKeyboard || io.WantTextInput;
    if (wantsPointer_)
        input.ClaimPointer();
    if (wantsKeys_)
        input.ClaimKeys();
    // Every text drawn this frame is captured for tools (the driver's "texts").
    BeginTextCapture();
}

void ImGuiLayer::EndFrame() {
    if (!inFrame_)
        return;
    ImGui::SetCurrentContext(context_->imgui);
    // The text log has to be finished while the ImGui frame is still open. BuildBatch comes after
    // Render because the draw data is valid only from then on.
    SetTextsOfFrame(EndTextCapture());
    ImGui::Render();
    inFrame_ = false;
    SwapItemFrames();
    BuildBatch();
}

void ImGuiLayer::BuildBatch() {
    batch_.Clear();
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data || !data->Valid)
        return;
    const ImVec2 origin = data->DisplayPos;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        // Each list numbers its vertices from 0, but the batch shares one array. If the first list
        // brought 100 vertices, index 5 of the second becomes 105, plus the command's own vertex
        // offset.
        const auto vertexBase = static_cast<uint32_t>(batch_.vertices.size());
        for (const ImDrawVert& v : list->VtxBuffer)
            batch_.vertices.push_back(UiVertex{Vec2{v.pos.x - origin.x, v.pos.y - origin.y},
                                               Vec2{v.uv.x, v.uv.y}, static_cast<Rgba8>(v.col)});
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            // User callbacks are not run, and a command without indices would draw nothing.
            if (cmd.UserCallback || cmd.ElemCount == 0)
                continue;
            // Each command's indices, moved to this list's vertices in the shared batch.
            const auto first = static_cast<uint32_t>(batch_.indices.size());
            for (unsigned int i = 0; i < cmd.ElemCount; ++i)
                batch_.indices.push_back(vertexBase + cmd.VtxOffset +
                                         list->IdxBuffer[static_cast<int>(cmd.IdxOffset + i)]);
            UiCommand command;
            command.texture = static_cast<TextureId>(reinterpret_cast<intptr_t>(cmd.TextureId));
            // ImGui gives the clip as two corners, the batch wants a corner and a size: (10, 20,
            // 110, 70) becomes (10, 20, 100, 50) with the origin at 0.
            command.clip = Vec4{cmd.ClipRect.x - origin.x, cmd.ClipRect.y - origin.y,
                                cmd.ClipRect.z - cmd.ClipRect.x, cmd.ClipRect.w - cmd.ClipRect.y};
            command.firstIndex = first;
            command.indexCount = cmd.ElemCount;
            batch_.commands.push_back(command);
        }
    }
}

// Returns early when there is nothing to draw and no item on record, which makes repeated idle
// frames cheap.
void ImGuiLayer::Idle() {
    if (batch_.commands.empty() && ItemsLastFrame().empty())
        return;
    batch_.Clear();
    // One swap would only move the current items into the last frame's list. The second puts the
    // list just cleared in their place, so both end up empty.
    SwapItemFrames();
    SwapItemFrames();
    SetTextsOfFrame({});
}

// The pointer refers to the layer's own batch, so it must not be kept past the next rebuild or the
// layer itself; null means there is nothing to draw.
const UiBatch* ImGuiLayer::BuildOverlay(int /*width*/, int /*height*/) {
    return batch_.commands.empty() ? nullptr : &batch_;
}

} // namespace eng::gui
