/*
 * Makes a bump travel across a label's letters. StepKeys rewrites VertexCurve for each position of
 * the bump, Warp copies that curve and its scale to the label every 25 ms, and WarpedText lifts
 * the letters by it on each draw. The two routines share only VertexCurve, and both run from
 * OnEnable until the object is disabled.
 */
#include "menus/effects/animate_text_warp.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <limits>

namespace fq {

void WarpedText::Populate(eng::ui::DrawContext& context) {
    auto& vertices = context.batch.Batch().vertices;
    // The batch may already hold other widgets' vertices, so only those added from here on are
    // measured and moved.
    const size_t first = vertices.size();
    Text::Populate(context);
    if (scale == 0.0f || curve.empty() || vertices.size() - first < 4)
        return;
    // Every letter is a quad of four vertices (outline and shadow passes too).
    const float centre = context.rect.min.x + context.rect.size.x * 0.5f;
    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    for (size_t i = first; i < vertices.size(); ++i) {
        minX = std::min(minX, vertices[i].position.x - centre);
        maxX = std::max(maxX, vertices[i].position.x - centre);
    }
    // Text without width would make the curve position below a division by zero.
    if (maxX <= minX)
        return;
    // For text from -50 to 50, a letter from -10 to 10 reads the curve at 0.5, while the last
    // letter, from 30 to 50, reads it at 1.3, beyond the final key.
    for (size_t q = first; q + 4 <= vertices.size(); q += 4) {
        float x0 = std::numeric_limits<float>::max();
        float x2 = std::numeric_limits<float>::lowest();
        for (size_t i = q; i < q + 4; ++i) {
            x0 = std::min(x0, vertices[i].position.x - centre);
            x2 = std::max(x2, vertices[i].position.x - centre);
        }
        // The sum of the two edges, not their mean: the wave leans to the text's right.
        const float lift =
            scale * eng::Evaluate(curve, (x0 + x2 - minX) / (maxX - minX)) * context.pixelScale;
        // All four corners get the same lift, so a letter moves without being bent.
        for (size_t i = q; i < q + 4; ++i)
            vertices[i].position.y -= lift; // window y points down
    }
}

void AnimateTextWarp::Awake() {
    if (auto* own = GetObject().GetComponent<WarpedText>())
        label = eng::Ref<WarpedText>(own);
}

void AnimateTextWarp::OnEnable() {
    StartRoutine(Warp());
    StartRoutine(StepKeys());
}

// With 3 frames, a height of 2 and bump 1, the keys at 0, 1/3, 2/3 and 1 hold 0, 2, 0 and 0. At
// least one frame is assumed, which keeps the division valid.
void AnimateTextWarp::Rebuild(int bump) {
    const int n = std::max(frames, 1);
    keys.clear();
    for (int i = 0; i <= n; ++i)
        keys.push_back({static_cast<float>(i) / static_cast<float>(n), i == bump ? curveHeight : 0.0f});
    VertexCurve = keys;
}

// One round with 3 frames is 0.5 s flat and four positions of 0.2 s, 1.3 s in all.
eng::Routine AnimateTextWarp::StepKeys() {
    for (;;) {
        Rebuild(-1);
        co_await eng::WaitSeconds{0.5f};
        for (int i = 0; i <= std::max(frames, 1); ++i) {
            Rebuild(i);
            for (const eng::FloatKey& key : VertexCurve)
                eng::Log::Info("key time = {}", key.t);
            co_await eng::WaitSeconds{0.2f};
        }
        if (!GetObject().ActiveInHierarchy())
            co_return;
    }
}

eng::Routine AnimateTextWarp::Warp() {
    for (;;) {
        if (!GetObject().ActiveInHierarchy())
            co_return;
        // Looked up again after every wait, since the label may be gone by then.
        WarpedText* text = label.Get();
        if (!text)
            co_return;
        // An empty label is looked at again every frame until it has letters.
        while (text->Value().empty()) {
            co_await eng::NextFrame{};
            text = label.Get();
            if (!text)
                co_return;
        }
        text->curve = VertexCurve;
        text->scale = CurveScale;
        co_await eng::WaitSeconds{0.025f};
    }
}

} // namespace fq
