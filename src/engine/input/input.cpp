/*
 * Queues raw input as it is fed and turns it, once a frame, into state that game code can read.
 * The feeding calls check finger and key events against fedDown_ and fedKeys_, which run ahead of
 * what the game sees, and append what is left to the pending queues. BeginFrame then plays the
 * queues into the touches, keys and gestures of the frame, keeping back whatever must wait for a
 * later one. Focus, pause, size, quit and the mouse's place skip the queues and change within the
 * feeding call itself.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cctype>

namespace eng {

namespace {

std::string Lower(std::string_view name) {
    std::string out(name);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, and a plain char above 127 may be negative.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Compares exactly, so the key must already be in lower case. When nothing matches, `out` is left
// as it was and the caller must not read it.
bool GestureOf(const std::string& key, Gesture& out) {
    struct Entry {
        const char* key;
        Gesture gesture;
    };
    static constexpr Entry kTable[] = {
        {"left", Gesture::SwipeLeft}, {"a", Gesture::SwipeLeft}, {"right", Gesture::SwipeRight},
        {"d", Gesture::SwipeRight},   {"up", Gesture::SwipeUp},  {"w", Gesture::SwipeUp},
        {"down", Gesture::SwipeDown}, {"s", Gesture::SwipeDown}, {"space", Gesture::Tap},
        {"escape", Gesture::Back},    {"back", Gesture::Back},
    };
    for (const Entry& e : kTable) {
        if (key == e.key) {
            out = e.gesture;
            return true;
        }
    }
    return false;
}

} // namespace

// --- feeding ---

void Input::OnFingerDown(int64_t id, float x, float y) {
    // Without this Cancel, ApplyFingers would find the old touch still present in every frame and
    // hold back the new Down, and everything after it for this finger, for good.
    if (fedDown_.contains(id))
        pendingFingers_.push_back({id, FingerEvent::Cancel, {}}); // its lift was lost
    fedDown_.insert(id);
    pendingFingers_.push_back({id, FingerEvent::Down, {x, y}});
}

void Input::OnFingerMove(int64_t id, float x, float y) {
    if (!fedDown_.contains(id))
        return;
    // Only the latest place of a move matters, so a finger that keeps moving while no frame runs
    // keeps one entry.
    for (auto it = pendingFingers_.rbegin(); it != pendingFingers_.rend(); ++it) {
        if (it->id != id)
            continue;
        // The search runs from the newest entry and stops at the first one of this finger. Down,
        // Move to 5, Move to 9 is kept as Down, Move to 9, while moves on either side of a Down or
        // Up stay apart.
        if (it->kind == FingerEvent::Move) {
            it->position = {x, y};
            return;
        }
        break;
    }
    pendingFingers_.push_back({id, FingerEvent::Move, {x, y}});
}

void Input::OnFingerUp(int64_t id, float x, float y) {
    // The erase doubles as the check: a lift of a finger that is not down, such as one cancelled
    // when focus was lost, is dropped.
    if (fedDown_.erase(id) == 0)
        return;
    pendingFingers_.push_back({id, FingerEvent::Up, {x, y}});
}

void Input::OnFingerCancel(int64_t id) {
    if (fedDown_.erase(id) == 0)
        return;
    pendingFingers_.push_back({id, FingerEvent::Cancel, {}});
}

void Input::OnMouseMove(float x, float y) {
    mouse_ = {x, y};
}

void Input::OnKey(std::string_view name, bool down) {
    std::string key = Lower(name);
    // Only real changes pass, so the queued entries of one key alternate between down and up.
    if (down == fedKeys_.contains(key))
        return; // a repeat, or a release of a key never pressed
    if (down)
        fedKeys_.insert(key);
    else
        fedKeys_.erase(key);
    pendingKeys_.push_back({std::move(key), down});
}

void Input::OnText(std::string_view utf8) {
    pendingText_ += utf8;
}

void Input::OnWheel(float dx, float dy) {
    pendingWheel_ += Vec2{dx, dy};
}

void Input::OnFocus(bool focused) {
    if (focused_ == focused)
        return;
    focused_ = focused;
    if (!focused) {
        // Works on copies, because OnFingerCancel and OnKey erase from the very sets being walked.
        // Sorting makes the order of the lifts independent of hashing.
        std::vector<int64_t> fingers(fedDown_.begin(), fedDown_.end());
        std::sort(fingers.begin(), fingers.end());
        for (int64_t id : fingers)
            OnFingerCancel(id);
        std::vector<std::string> keys(fedKeys_.begin(), fedKeys_.end());
        std::sort(keys.begin(), keys.end());
        for (const std::string& k : keys)
            OnKey(k, false);
    }
    focusChanged.Raise(focused);
}

void Input::OnPause(bool paused) {
    if (paused_ == paused)
        return;
    paused_ = paused;
    pauseChanged.Raise(paused);
}

void Input::OnResize(int width, int height) {
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    resized.Raise(width, height);
}

void Input::OnQuit() {
    quit_ = true;
}

// --- frames ---

void Input::BeginFrame(float unscaledTime) {
    pointerClaimed_ = false;
    keysClaimed_ = false;
    // Finished touches were readable for one whole frame and leave here, before new events are
    // applied, so that a waiting Down with the same id can begin.
    std::erase_if(touches_, [this](const Touch& t) {
        const bool gone = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        if (gone)
            lastFramePosition_.erase(t.id);
        return gone;
    });
    // Places are saved before ApplyFingers moves anything, and the delta is taken afterwards. A
    // touch at x 100 that moved to 110 and then 130 since the last frame reads a delta of 30.
    for (Touch& t : touches_) {
        lastFramePosition_[t.id] = t.position;
        t.phase = TouchPhase::Stationary;
    }
    ApplyFingers(unscaledTime);
    for (Touch& t : touches_)
        t.delta = t.phase == TouchPhase::Began ? Vec2{0.0f} : t.position - lastFramePosition_[t.id];

    ApplyKeys();
    text_ = std::move(pendingText_);
    // A moved-from string has unspecified contents; clearing it ensures that no text is read
    // twice.
    pendingText_.clear();
    wheel_ = pendingWheel_;
    pendingWheel_ = Vec2{0.0f};
}

// Walks the queue oldest first and puts off what does not fit this frame. For Down, Move, Up fed
// between two frames, the first frame reads Began and keeps the other two; the second applies both
// and reads Ended at the lift's place.
void Input::ApplyFingers(float now) {
    // A finger takes one step per frame; only moves merge with a move or end of the same frame.
    std::unordered_set<int64_t> stepped;
    // Once one event of a finger is put off, its later ones must follow it, or an Up could
    // overtake the Move before it.
    std::unordered_set<int64_t> waiting;
    std::deque<PendingFinger> later;
    for (const PendingFinger& e : pendingFingers_) {
        if (waiting.contains(e.id)) {
            later.push_back(e);
            continue;
        }
        auto it =
            std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == e.id; });
        Touch* t = it == touches_.end() ? nullptr : &*it;
        if (e.kind == FingerEvent::Down) {
            if (t) { // the same id ended this frame; it begins again in the next
                waiting.insert(e.id);
                later.push_back(e);
                continue;
            }
            Touch touch;
            touch.id = e.id;
            touch.position = e.position;
            touch.phase = TouchPhase::Began;
            // A first tap lifted at 1.0 s and x 100, then a touch at 1.2 s and x 110, is 0.2 s and
            // 10 pixels away, so tapCount becomes 2. The initial time of -1e9 makes the very first
            // touch count as 1.
            const bool again = now - lastTap_.time <= kMultiTapSeconds &&
                               glm::length(e.position - lastTap_.position) <= kMultiTapPixels;
            touch.tapCount = again ? lastTap_.count + 1 : 1;
            touches_.push_back(touch);
            lastFramePosition_[e.id] = e.position;
            stepped.insert(e.id);
            continue;
        }
        if (!t)
            continue; // its touch was already lifted
        // A finger that has already stepped may go on only from Moved. Began has to be seen for a
        // frame before anything replaces it.
        if (stepped.contains(e.id) && t->phase != TouchPhase::Moved) {
            waiting.insert(e.id);
            later.push_back(e);
            continue;
        }
        stepped.insert(e.id);
        switch (e.kind) {
        case FingerEvent::Move:
            t->phase = TouchPhase::Moved;
            t->position = e.position;
            break;
        case FingerEvent::Up:
            t->phase = TouchPhase::Ended;
            t->position = e.position;
            // Records the frame's time and the place of the lift, not of the press. Canceled
            // touches leave lastTap_ alone, so they do not count towards a multiple tap.
            lastTap_ = {e.position, now, t->tapCount};
            break;
        case FingerEvent::Cancel:
            t->phase = TouchPhase::Canceled;
            break;
        case FingerEvent::Down:
            break;
        }
    }
    pendingFingers_ = std::move(later);
}

void Input::ApplyKeys() {
    pressed_.clear();
    released_.clear();
    gestures_.clear();
    // A key changes once per frame; a later change of the same key waits for the next.
    std::unordered_set<std::string> changed;
    std::deque<PendingKey> later;
    for (PendingKey& e : pendingKeys_) {
        // For "a" down, "a" up, "b" down in one gap, this frame presses both keys and the next
        // releases "a". Order is kept within a key, not between keys.
        if (changed.contains(e.name)) {
            later.push_back(std::move(e));
            continue;
        }
        changed.insert(e.name);
        if (e.down) {
            held_.insert(e.name);
            pressed_.insert(e.name);
            if (Gesture g; GestureOf(e.name, g))
                gestures_.push_back(g);
        } else {
            held_.erase(e.name);
            released_.insert(e.name);
        }
    }
    pendingKeys_ = std::move(later);
}

// --- reading ---

const Touch* Input::FindTouch(int64_t id) const {
    // The result points into touches_, which BeginFrame changes, so it must not be kept past the
    // current frame.
    for (const Touch& t : touches_)
        if (t.id == id)
            return &t;
    return nullptr;
}

namespace {
bool IsMouseKey(std::string_view lowered) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    return lowered.rfind("mouse ", 0) == 0;
}
} // namespace

bool Input::RawKey(std::string_view name) const {
    return held_.contains(Lower(name));
}
// A claimed pointer hides the mouse buttons; claimed keys hide the rest.
bool Input::Key(std::string_view name) const {
    const std::string key = Lower(name);
    if (IsMouseKey(key) ? pointerClaimed_ : keysClaimed_)
        return false;
    return held_.contains(key);
}
bool Input::KeyPressed(std::string_view name) const {
    const std::string key = Lower(name);
    if (IsMouseKey(key) ? pointerClaimed_ : keysClaimed_)
        return false;
    return pressed_.contains(key);
}
bool Input::KeyReleased(std::string_view name) const {
    const std::string key = Lower(name);
    if (IsMouseKey(key) ? pointerClaimed_ : keysClaimed_)
        return false;
    return released_.contains(key);
}

} // namespace eng
