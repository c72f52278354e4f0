/*
 * Connects the canvases to the engine's input and overlay drawing. Canvases() works out the
 * drawing order afresh for each caller; Route walks it backwards so the topmost canvas gets the
 * first chance at a touch, while BuildOverlay walks it forwards and joins the canvases' geometry
 * into one batch. Route also keeps claimed_, the input ids of fingers that a canvas took, which
 * TakesDrag and LetGo check before asking any canvas. Calls that handle input or lay out a canvas
 * go through Guarded, so one that throws does not stop the others.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"

#include <algorithm>

namespace eng::ui {

namespace {
// A widget's handler that throws is logged and ends that one call, as a behaviour's would.
template <class F> bool Guarded(const char* what, F&& call) {
    // A call that throws counts as false, that is, as not handled: a touch or wheel turn then goes
    // on to the next canvas, and BuildOverlay leaves that canvas out.
    try {
        return call();
    } catch (const std::exception& e) {
        Log::Exception("Interface:: {} failed: {}", what, e.what());
    } catch (...) {
        Log::Exception("Interface:: {} failed with an unknown exception", what);
    }
    return false;
}

// The interface numbers fingers from 0 (the mouse); the input gives the mouse -1.
int UiFinger(int64_t id) {
    // The mouse becomes 0 and touch ids move up by one to make room for it: 0 becomes 1, 4 becomes
    // 5. claimed_ holds the input's ids, so convert only when talking to a canvas.
    return id == Input::kMouseFinger ? 0 : static_cast<int>(id) + 1;
}

bool ToPhase(TouchPhase in, PointerPhase& out) {
    switch (in) {
    case TouchPhase::Began:
        out = PointerPhase::Down;
        return true;
    case TouchPhase::Moved:
        out = PointerPhase::Move;
        return true;
    case TouchPhase::Ended:
        out = PointerPhase::Up;
        return true;
    case TouchPhase::Canceled:
        out = PointerPhase::Cancel;
        return true;
    case TouchPhase::Stationary:
        // A resting finger makes no event; out is left unset, so the caller must not read it after
        // false.
        return false;
    }
    return false;
}
} // namespace

std::string PlainText(std::string_view richText) {
    std::string plain;
    for (const TextRun& run : ParseRichText(richText))
        plain += run.text;
    return plain;
}

UiSystem::UiSystem(Engine& engine, UiResourceSettings settings)
    : engine_(engine), resources_(std::make_unique<UiResources>(*engine.GetRenderer(), std::move(settings))) {
    overlay_ = engine.Rendering().AddOverlay(*this, 100);
}

UiSystem::~UiSystem() = default;

std::vector<Canvas*> UiSystem::Canvases() const {
    // The showing canvases of the loaded scenes, ordered as a search of the scenes (in their
    // order, each depth first, an object's own behaviours before its children's) would find
    // them, and then by sort order.
    struct Found {
        Canvas* canvas;
        std::vector<size_t> path; // the scene's place, then each sibling index from the root
        size_t behaviour;         // the canvas's place among its object's behaviours
    };
    const std::vector<Scene*> scenes = engine_.Scenes().All();
    std::vector<Found> found;
    for (Canvas* canvas : Canvas::Existing()) {
        if (!canvas->IsActiveAndEnabled())
            continue;
        // Canvases outside the loaded scenes are passed over.
        const auto scene = std::find(scenes.begin(), scenes.end(), &canvas->GetScene());
        if (scene == scenes.end())
            continue;
        Found f{canvas, {}, 0};
        const Object& object = canvas->GetObject();
        // Ends because a canvas is among the behaviours of its own object.
        while (object.BehaviourAt(f.behaviour) != canvas)
            ++f.behaviour;
        for (const Object* o = &object; o; o = o->Parent())
            f.path.push_back(static_cast<size_t>(o->SiblingIndex()));
        // The walk up gathers indices from the canvas to the root, so the scene goes in last and
        // the whole is reversed. A canvas on the first child of the third root in the second scene
        // gets {1, 2, 0}.
        f.path.push_back(static_cast<size_t>(scene - scenes.begin()));
        std::reverse(f.path.begin(), f.path.end());
        found.push_back(std::move(f));
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.canvas->sortOrder != b.canvas->sortOrder)
            return a.canvas->sortOrder < b.canvas->sortOrder;
        if (a.path != b.path)
            return a.path < b.path; // an ancestor comes before what is under it
        // Two canvases on one object have equal paths; this last key gives them a fixed order,
        // which std::sort alone would not promise.
        return a.behaviour < b.behaviour;
    });
    std::vector<Canvas*> all;
    all.reserve(found.size());
    for (const Found& f : found)
        all.push_back(f.canvas);
    return all;
}

void UiSystem::Route(const Input& input) {
    std::vector<Canvas*> canvases = Canvases();
    std::reverse(canvases.begin(), canvases.end()); // topmost first
    std::vector<int64_t> ended;
    for (const Touch& touch : input.Touches()) {
        PointerPhase phase;
        if (!ToPhase(touch.phase, phase))
            continue;
        const PointerEvent event{UiFinger(touch.id), touch.position, phase};
        if (phase == PointerPhase::Down) {
            // The first canvas to take the press claims the finger, and those beneath it never
            // hear of the press.
            for (Canvas* canvas : canvases)
                if (Guarded("a touch", [&] { return canvas->HandlePointer(event); })) {
                    claimed_.insert(touch.id);
                    break;
                }
        } else {
            // A canvas ignores fingers it did not see go down, so every one may hear the rest.
            for (Canvas* canvas : canvases)
                Guarded("a touch", [&] { return canvas->HandlePointer(event); });
            if (phase == PointerPhase::Up || phase == PointerPhase::Cancel)
                ended.push_back(touch.id);
        }
    }
    if (const Vec2 wheel = input.Wheel(); wheel != Vec2(0.0f))
        for (Canvas* canvas : canvases)
            if (Guarded("the wheel", [&] { return canvas->HandleWheel(input.MousePosition(), wheel); }))
                break;
    // Unlike the wheel, text and keys go to all the canvases; none of them can stop the rest from
    // getting them.
    if (!input.Text().empty())
        for (Canvas* canvas : canvases)
            Guarded("typing", [&] {
                canvas->HandleText(input.Text());
                return true;
            });
    static const std::pair<const char*, UiKey> kKeys[] = {
        {"backspace", UiKey::Backspace}, {"delete", UiKey::Delete}, {"left", UiKey::Left},
        {"right", UiKey::Right},         {"home", UiKey::Home},     {"end", UiKey::End},
        {"return", UiKey::Enter},        {"escape", UiKey::Escape},
    };
    for (const auto& [name, key] : kKeys)
        if (input.KeyPressed(name))
            for (Canvas* canvas : canvases)
                Guarded("a key", [&, k = key] {
                    canvas->HandleKey(k);
                    return true;
                });
    // Ended touches stay claimed through the frame they end in, so the game does not take their
    // end for a tap; they are let go a frame later.
    for (int64_t id : pendingRelease_)
        claimed_.erase(id);
    // Replaced only after the old list has been released: a finger lifted in frame 10 is stored
    // here and erased from claimed_ by Route in frame 11. The list may hold unclaimed fingers, for
    // which the erase does nothing.
    pendingRelease_ = std::move(ended);
}

// The result points at batch_, so it holds until the next call clears it. It is null when there is
// nothing to draw.
const UiBatch* UiSystem::BuildOverlay(int width, int height) {
    batch_.Clear();
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    for (Canvas* canvas : Canvases()) {
        // Each canvas builds into scratch_ first, so one that throws halfway leaves no partial
        // geometry in batch_.
        scratch_.Clear();
        if (!Guarded("laying out a canvas", [&] {
                canvas->Build(size, scratch_);
                return true;
            }))
            continue;
        // Both bases must be read before anything is appended. If 40 vertices and 60 indices are
        // already there, this canvas's index 3 becomes 43 and its command starting at 0 starts at
        // 60.
        const uint32_t vertexBase = static_cast<uint32_t>(batch_.vertices.size());
        const uint32_t indexBase = static_cast<uint32_t>(batch_.indices.size());
        batch_.vertices.insert(batch_.vertices.end(), scratch_.vertices.begin(), scratch_.vertices.end());
        for (uint32_t index : scratch_.indices)
            batch_.indices.push_back(index + vertexBase);
        for (UiCommand command : scratch_.commands) {
            command.firstIndex += indexBase;
            batch_.commands.push_back(command);
        }
    }
    return batch_.commands.empty() ? nullptr : &batch_;
}

void UiSystem::LayOutOverlay(int width, int height) {
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    for (Canvas* canvas : Canvases())
        Guarded("laying out a canvas", [&] {
            canvas->Layout(size);
            return true;
        });
}

bool UiSystem::TakesDrag(int64_t finger) const {
    if (!Claimed(finger))
        return false;
    for (const Canvas* canvas : Canvases())
        if (canvas->TakesDrag(UiFinger(finger)))
            return true;
    return false;
}

void UiSystem::LetGo(int64_t finger) {
    // claimed_ is left as it is; the finger is released by Route after it lifts, so the game does
    // not pick it up halfway through.
    if (!Claimed(finger))
        return;
    for (Canvas* canvas : Canvases())
        Guarded("letting go of a touch", [&] {
            canvas->LetGo(UiFinger(finger));
            return true;
        });
}

std::vector<ButtonInfo> UiSystem::Buttons() const {
    std::vector<Canvas*> canvases = Canvases();
    std::vector<ButtonInfo> buttons;
    // Canvases are taken in reverse for topmost first, but the buttons of one canvas keep the
    // order FindButtons gave them.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<ButtonInfo> own = (*it)->FindButtons();
        buttons.insert(buttons.end(), own.begin(), own.end());
    }
    return buttons;
}

Button* UiSystem::FindButton(std::string_view fieldName, Canvas** canvas) const {
    // Searches in drawing order, so the lowest canvas with a match wins. When nothing matches,
    // *canvas is not written.
    for (Canvas* c : Canvases())
        if (Button* b = c->FindButton(fieldName)) {
            if (canvas)
                *canvas = c;
            return b;
        }
    return nullptr;
}

std::vector<Button*> UiSystem::FindAllButtons(std::string_view fieldName,
                                              std::vector<Canvas*>* canvases) const {
    std::vector<Button*> found;
    // Canvases() lists showing canvases, so a hidden button is found as long as a canvas above it
    // is showing.
    for (Canvas* canvas : Canvases()) {
        std::vector<Button*> buttons;
        canvas->GetObject().GetComponentsInChildren(buttons, true);
        for (Button* b : buttons)
            if (b->fieldName == fieldName) {
                found.push_back(b);
                // One entry per button, so both lists match index by index when the caller passes
                // an empty one; it is appended to, not cleared.
                if (canvases)
                    canvases->push_back(canvas);
            }
    }
    return found;
}

std::vector<std::string> UiSystem::Texts() const {
    std::vector<std::string> texts;
    for (Canvas* canvas : Canvases()) {
        std::vector<Text*> labels;
        canvas->GetObject().GetComponentsInChildren(labels);
        for (Text* label : labels) {
            // A literal label shows its characters as they are, so a "<b>" in it is text and must
            // not be parsed away.
            std::string plain = label->Literal() ? label->Value() : PlainText(label->Value());
            if (!plain.empty())
                texts.push_back(std::move(plain));
        }
    }
    return texts;
}

} // namespace eng::ui
