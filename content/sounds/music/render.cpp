/*
 * Plays a score through FluidSynth and returns it as interleaved stereo samples that can repeat
 * without a gap. The constructor loads the sound font and keeps the synthesiser only if every step
 * worked; otherwise Render returns an empty loop. Render turns notes into on and off events
 * stamped with frames, then alternates between sending the events that are due and writing audio
 * up to the next one. The finished buffers are folded to the loop's length and scaled. Calls on
 * one Renderer share a single synthesiser, so they must not overlap.
 */
#include "sounds/music/render.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fluidsynth.h>

namespace music {

namespace {

constexpr double kTailSeconds = 4.0;  // reverb and releases after the last note
constexpr float kPeakCeiling = 0.89f; // -1 dBFS
constexpr float kLoudness = 0.14f;    // RMS, under the effects

struct Event {
    size_t frame;
    bool on;
    int channel, key, velocity;
};

} // namespace

// Owns both FluidSynth handles. The synth is deleted before the settings it was created from, and
// the null checks let a half-built object be destroyed.
struct Renderer::Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    ~Synth() {
        if (synth != nullptr)
            delete_fluid_synth(synth);
        if (settings != nullptr)
            delete_fluid_settings(settings);
    }
};

Renderer::Renderer(const std::string& soundFont) {
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    if (!std::filesystem::exists(soundFont)) {
        error_ = "no sound font at " + soundFont;
        return;
    }
    // Held locally until loading succeeds, so an early return frees everything and leaves synth_
    // null, which is what Ok() tests.
    auto s = std::make_unique<Synth>();
    s->settings = new_fluid_settings();
    fluid_settings_setnum(s->settings, "synth.sample-rate", kRate);
    fluid_settings_setnum(s->settings, "synth.gain", 0.4);
    fluid_settings_setint(s->settings, "synth.polyphony", 128);
    // Samples are loaded when a program is selected instead of the whole font being read into
    // memory.
    fluid_settings_setint(s->settings, "synth.dynamic-sample-loading", 1);
    s->synth = new_fluid_synth(s->settings);
    if (s->synth == nullptr || fluid_synth_sfload(s->synth, soundFont.c_str(), 1) == FLUID_FAILED) {
        error_ = "cannot load the sound font " + soundFont;
        return;
    }
    synth_ = std::move(s);
}

Renderer::~Renderer() = default;

bool Renderer::Ok() const {
    return synth_ != nullptr;
}

// The score needs a positive tempo and length: the tempo is a divisor, and the folding below takes
// a remainder by loopFrames.
Loop Renderer::Render(const Score& score) {
    Loop loop;
    if (!Ok())
        return loop;
    fluid_synth_t* synth = synth_->synth;
    // Clears the programs, controllers and sounding notes left by an earlier Render.
    fluid_synth_system_reset(synth);
    for (const Part& p : score.parts) {
        // The bank has to be chosen before the program change, which looks its program up in the
        // current bank.
        if (p.channel == 9)
            fluid_synth_bank_select(synth, 9, 128);
        fluid_synth_program_change(synth, p.channel, p.program);
        fluid_synth_cc(synth, p.channel, 7, p.volume);
        fluid_synth_cc(synth, p.channel, 10, p.pan);
        fluid_synth_cc(synth, p.channel, 91, p.reverb);
        fluid_synth_cc(synth, p.channel, 93, 0);
    }

    // At 140 beats a minute a beat is 18900 frames, so 160 beats make 3024000.
    const double framesPerBeat = 60.0 / score.bpm * kRate;
    const auto loopFrames = static_cast<size_t>(std::llround(score.Beats() * framesPerBeat));
    std::vector<Event> events;
    for (const Note& n : score.notes) {
        const auto on = static_cast<size_t>(std::llround(n.beat * framesPerBeat));
        const auto off = static_cast<size_t>(std::llround((n.beat + n.length) * framesPerBeat));
        events.push_back({on, true, n.channel, n.key, std::clamp(n.velocity, 1, 127)});
        // The off comes at least one frame after its on. At the same frame it would be sorted
        // first and the note would be left sounding.
        events.push_back({std::max(off, on + 1), false, n.channel, n.key, 0});
    }
    // Offs before ons at the same frame, so a repeated key restarts cleanly.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });
    // Starting from loopFrames makes the buffers cover the whole loop even when the last note ends
    // early.
    size_t lastOff = loopFrames;
    for (const Event& e : events)
        lastOff = std::max(lastOff, e.frame);
    const size_t total = lastOff + static_cast<size_t>(kTailSeconds * kRate);

    std::vector<float> left(total, 0.0f), right(total, 0.0f);
    size_t at = 0;
    size_t next = 0;
    while (at < total) {
        while (next < events.size() && events[next].frame <= at) {
            const Event& e = events[next++];
            if (e.on)
                fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
            else
                fluid_synth_noteoff(synth, e.channel, e.key);
        }
        // Audio is written only up to the next event, so that event reaches the synth before the
        // frames that follow it. A single write is at most 4096 frames.
        size_t until = next < events.size() ? std::min(events[next].frame, total) : total;
        until = std::min(until, at + 4096);
        if (until <= at)
            until = at + 1;
        const int count = static_cast<int>(until - at);
        fluid_synth_write_float(synth, count, left.data() + at, 0, 1, right.data() + at, 0, 1);
        at = until;
    }
    fluid_synth_all_sounds_off(synth, -1);

    // Fold everything past the loop's end onto its start: that is what a repeat sounds like.
    for (size_t i = loopFrames; i < total; ++i) {
        left[(i - loopFrames) % loopFrames] += left[i];
        right[(i - loopFrames) % loopFrames] += right[i];
    }
    loop.stereo.resize(loopFrames * 2);
    double sum = 0.0;
    float peak = 0.0f;
    for (size_t i = 0; i < loopFrames; ++i) {
        loop.stereo[2 * i] = left[i];
        loop.stereo[2 * i + 1] = right[i];
        peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
        sum += static_cast<double>(left[i]) * left[i] + static_cast<double>(right[i]) * right[i];
    }
    const float rms =
        static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<size_t>(1, loop.stereo.size()))));
    if (peak > 0.0f) {
        // The smaller gain wins, so loudness gives way to the ceiling. With an RMS of 0.07 and a
        // peak of 0.5 the choices are 2.0 and 1.78; 1.78 is used and the peak lands on 0.89.
        const float gain = std::min(kLoudness / std::max(rms, 1e-9f), kPeakCeiling / peak);
        for (float& s : loop.stereo)
            s *= gain;
    }
    return loop;
}

} // namespace music
