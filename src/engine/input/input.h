#pragma once
// What the player did, frame by frame. The platform (or the driver, or a test) feeds raw
// events through the On... calls at any time; BeginFrame, at the start of each frame, turns what
// was fed into this frame's state, which holds still for the whole frame.
//
// Every change reaches the game in its own frame: a finger pressed and lifted between two frames
// reads Began in one frame and Ended in the next, so no tap is lost; a key pressed and released
// likewise reads pressed, then released. Moves within one frame merge into one.
//
// Positions are in drawable pixels from the top left. The left mouse button acts as the finger
// kMouseFinger. Keys are named in lower case ("left", "a", "space", "escape", "return",
// "backspace"); Android's back key is "back". The mouse's other buttons read as the keys
// "mouse right" and "mouse middle".
//
// The immediate-mode interface reads the frame first; when it takes the pointer or the keys
// (they are over or typed into one of its windows) it claims them, and from then on this frame
// reads no touches, wheel or mouse buttons, or no keys and text, for everyone else.

#include "engine/core/event.h"
#include "engine/core/math.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int64_t id = 0;
    Vec2 position{0.0f}; // pixels from the top left
    Vec2 delta{0.0f};    // pixels moved since the last frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1; // 2 for the second of two quick taps at one place, and so on
};

// What the keys mean for a player without a touch screen.
enum class Gesture { SwipeLeft, SwipeRight, SwipeUp, SwipeDown, Tap, Back };

class Input {
public:
    static constexpr int64_t kMouseFinger = -1;
    // A touch that begins this soon after one ended, this close to it, counts as a further tap.
    static constexpr float kMultiTapSeconds = 0.3f;
    static constexpr float kMultiTapPixels = 40.0f;

    // --- feeding ---
    void OnFingerDown(int64_t id, float x, float y);
    void OnFingerMove(int64_t id, float x, float y);
    void OnFingerUp(int64_t id, float x, float y);
    void OnFingerCancel(int64_t id);
    void OnMouseMove(float x, float y); // the pointer's place, with or without a button
    void OnKey(std::string_view name, bool down);
    void OnText(std::string_view utf8);
    void OnWheel(float dx, float dy); // notches; y up is away from the player
    // Losing focus lifts every finger (as Canceled) and every key: their releases would go
    // elsewhere.
    void OnFocus(bool focused);
    // Minimised or sent to the background.
    void OnPause(bool paused);
    void OnResize(int width, int height); // drawable pixels
    void OnQuit();

    // Starts a frame at `unscaledTime` seconds: applies what was fed since the last one.
    void BeginFrame(float unscaledTime);

    // --- this frame ---
    // Fingers in the order they went down: the first is the one touching longest.
    const std::vector<Touch>& Touches() const { return pointerClaimed_ ? noTouches_ : touches_; }
    size_t TouchCount() const { return Touches().size(); }
    const Touch* FindTouch(int64_t id) const;

    bool Key(std::string_view name) const;         // held
    bool KeyPressed(std::string_view name) const;  // went down this frame
    bool KeyReleased(std::string_view name) const; // went up this frame
    const std::string& Text() const { return keysClaimed_ ? noText_ : text_; }
    Vec2 Wheel() const { return pointerClaimed_ ? Vec2{0.0f} : wheel_; }
    Vec2 MousePosition() const { return mouse_; }
    // Key gestures of this frame, in the order their keys went down.
    const std::vector<Gesture>& Gestures() const { return keysClaimed_ ? noGestures_ : gestures_; }

    // The interface layer's claims, for the rest of this frame (see the top of this file).
    void ClaimPointer() { pointerClaimed_ = true; }
    void ClaimKeys() { keysClaimed_ = true; }
    // For a screen that stands over the game and takes its keys (a full-screen advert, a store's
    // purchase sheet): claims them and says whether back (Escape, or a phone's back key) was
    // pressed this frame.
    bool ClaimKeysForBack() {
        const bool back = KeyPressed("escape") || KeyPressed("back");
        ClaimKeys();
        return back;
    }
    bool PointerClaimed() const { return pointerClaimed_; }
    bool KeysClaimed() const { return keysClaimed_; }
    // This frame's state as fed, whatever was claimed: for the interface layer itself.
    const std::vector<Touch>& RawTouches() const { return touches_; }
    bool RawKey(std::string_view name) const;
    const std::string& RawText() const { return text_; }
    Vec2 RawWheel() const { return wheel_; }

    bool Focused() const { return focused_; }
    bool Paused() const { return paused_; }
    bool QuitRequested() const { return quit_; }
    int ScreenWidth() const { return width_; }
    int ScreenHeight() const { return height_; }

    // Raised from the feeding call, on a change only.
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<int, int> resized;

private:
    enum class FingerEvent { Down, Move, Up, Cancel };
    struct PendingFinger {
        int64_t id;
        FingerEvent kind;
        Vec2 position;
    };
    struct PendingKey {
        std::string name;
        bool down;
    };
    struct LastTap {
        Vec2 position{0.0f};
        float time = -1e9f;
        int count = 0;
    };

    void ApplyFingers(float now);
    void ApplyKeys();

    // Fed, not yet applied, oldest first.
    std::deque<PendingFinger> pendingFingers_;
    std::deque<PendingKey> pendingKeys_;
    std::unordered_set<int64_t> fedDown_; // fingers down as far as feeding has seen
    std::unordered_set<std::string> fedKeys_;
    std::string pendingText_;
    Vec2 pendingWheel_{0.0f};

    std::vector<Touch> touches_;
    std::unordered_map<int64_t, Vec2> lastFramePosition_;
    LastTap lastTap_;
    std::unordered_set<std::string> held_;
    std::unordered_set<std::string> pressed_;
    std::unordered_set<std::string> released_;
    std::string text_;
    Vec2 wheel_{0.0f};
    Vec2 mouse_{0.0f};
    std::vector<Gesture> gestures_;

    bool pointerClaimed_ = false;
    bool keysClaimed_ = false;
    const std::vector<Touch> noTouches_{};
    const std::string noText_{};
    const std::vector<Gesture> noGestures_{};

    bool focused_ = true;
    bool paused_ = false;
    bool quit_ = false;
    int width_ = 0;
    int height_ = 0;
};

} // namespace eng
