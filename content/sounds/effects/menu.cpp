// Menu and interface sounds: soft, short and pitched, so they sit under the music.

#include "sounds/effects/effects.h"
#include "sounds/kit/instruments.h"

using namespace snd;

namespace sounds {

namespace {

// A rounded interface pluck: triangle with a sine body.
Buffer Tap(float hz) {
    Buffer b = Blip(hz, 0.16f, Wave::Triangle, 0.4f);
    // Ten milliseconds of noise, kept above 4 kHz and mixed low, give the note a faint click at
    // its start without a pitch of its own.
    Buffer tick = Noise(0.01f, 7);
    HighPass(tick, Const(4000.0f));
    Envelope(tick, 0.0005f, 0.0f, 0.002f);
    Mix(b, tick, 0.0f, 0.15f);
    return b;
}
Buffer Bell(float hz) {
    return Chime(hz, 0.9f);
}
Buffer Sparkle(float hz) {
    return Glass(hz, 0.5f);
}
// The low-pass opens over the first 0.08 seconds, which gives the brassy swell into each note: at
// MIDI 60, about 262 Hz, it goes from 392 to 1570 Hz. The square sounds an octave below. Only the
// saw wobbles, so the lower voice stays steady.
Buffer Brass(float hz) {
    Buffer b = Osc(Wave::Saw, 0.6f, Wobble(Const(hz), 5.5f, 0.004f));
    Mix(b, Osc(Wave::Square, 0.6f, Const(hz * 0.5f)), 0.0f, 0.3f);
    LowPass(b, Glide(hz * 1.5f, hz * 6.0f, 0.08f), 1.2f);
    Adsr(b, 0.02f, 0.2f, 0.6f, 0.2f);
    return b;
}
// The saw is one per cent sharp of the square, so the two rub against each other: 110 Hz with
// 111.1 Hz at MIDI 45. The low-pass follows the pitch at five times hz.
Buffer Buzz(float hz, float seconds) {
    Buffer b = Osc(Wave::Square, seconds, Const(hz), 0.3f);
    Mix(b, Osc(Wave::Saw, seconds, Const(hz * 1.01f)), 0.0f, 0.6f);
    LowPass(b, Const(hz * 5.0f), 1.5f);
    Adsr(b, 0.005f, 0.05f, 0.7f, 0.03f);
    return b;
}

} // namespace

std::vector<EffectRecipe> MenuEffects() {
    return {
        {"menu_forward",
         [] {
             Buffer b = Tap(MidiHz(76));
             // Up a fifth for forward, from 76 to 83; menu_back goes down a fifth, from 79 to 72,
             // with the same timing.
             Mix(b, Tap(MidiHz(83)), 0.06f, 0.8f);
             return Finish(b, -4.0f);
         }},
        {"menu_back",
         [] {
             Buffer b = Tap(MidiHz(79));
             Mix(b, Tap(MidiHz(72)), 0.06f, 0.8f);
             // Filters the sum, so both taps come out duller than those of menu_forward.
             LowPass(b, Const(3000.0f));
             return Finish(b, -4.0f);
         }},
        {"menu_error",
         [] {
             Buffer b = Buzz(MidiHz(45), 0.12f);
             // A semitone lower and a little longer. The first buzz ends at 0.12 seconds, which
             // leaves a gap of 0.03 so that two are heard.
             Mix(b, Buzz(MidiHz(44), 0.16f), 0.15f);
             return Finish(b, -4.0f);
         }},
        {"ammo_error",
         [] {
             Buffer b = Buzz(MidiHz(50), 0.08f);
             Mix(b, Buzz(MidiHz(50), 0.08f), 0.11f);
             Buffer click = Clang(1800.0f, 0.05f, 3);
             Mix(b, click, 0.0f, 0.4f);
             return Finish(b, -3.0f);
         }},
        {"menu_notification",
         [] {
             Buffer b = Chime(MidiHz(88), 0.7f);
             Mix(b, Chime(MidiHz(84), 0.9f), 0.12f, 0.9f);
             return Finish(b, -3.0f);
         }},
        {"menu_mission_complete",
         [] {
             Buffer b = Arpeggio({72, 76, 79, 84}, 0.08f, Bell);
             // Pad needs a length and a cutoff as well as a pitch, so a small lambda fixes them
             // for Chord.
             Mix(b, Chord({72, 76, 79}, [](float hz) { return Pad(hz, 0.8f, 2500.0f); }), 0.3f, 0.4f);
             return Finish(b);
         }},
        {"menu_spend_coin",
         [] {
             // A coin dropped on the counter, then the till's bell.
             Buffer b = Clang(2400.0f, 0.15f, 11);
             Mix(b, Clang(2600.0f, 0.12f, 12), 0.07f, 0.7f);
             Mix(b, Chime(MidiHz(93), 0.6f), 0.14f, 0.8f);
             Mix(b, Chime(MidiHz(98), 0.5f), 0.2f, 0.6f);
             return Finish(b, -2.0f);
         }},
        {"menu_spend_gem",
         [] {
             Buffer b = Arpeggio({91, 96, 100}, 0.05f, Sparkle);
             Buffer air = Whoosh(0.4f, 3000.0f, 9000.0f, 1.0f, 5);
             Mix(b, air, 0.0f, 0.3f);
             return Finish(b, -2.0f);
         }},
        {"resume_countdown_complete",
         [] {
             // One tick of the countdown.
             Buffer b = Blip(MidiHz(81), 0.25f, Wave::Triangle, 0.5f);
             Mix(b, Chime(MidiHz(93), 0.3f), 0.0f, 0.3f);
             return Finish(b, -2.0f);
         }},
        {"resume_countdown_loop",
         [] {
             // The "go" after the ticks: higher, brighter and longer.
             Buffer b = Chord({81, 85, 88}, [](float hz) { return Blip(hz, 0.6f, Wave::Saw, 0.3f); });
             // The same chime note as in the tick, and the chord is built up from the tick's own
             // 81, so the two recipes should change key together.
             Mix(b, Chime(MidiHz(93), 0.8f), 0.0f, 0.5f);
             Mix(b, Whoosh(0.3f, 1500.0f, 6000.0f, 1.0f, 9), 0.0f, 0.3f);
             return Finish(b);
         }},
        {"game_over_tally_loop",
         [] {
             // Quick rising counter ticks.
             Buffer b;
             // Each tick is a quarter tone above the last, from 84 to 95.5, which is why the note
             // is a float. Ticks last 0.05 seconds and start 0.05 apart, so they run end to end
             // for 1.2 seconds. The entry leaves the loop flag false.
             for (int i = 0; i < 24; ++i)
                 Mix(b, Blip(MidiHz(84.0f + static_cast<float>(i) * 0.5f), 0.05f, Wave::Triangle),
                     0.05f * static_cast<float>(i), 0.8f);
             return Finish(b, -5.0f);
         }},
        {"game_over_tally_end",
         [] {
             Buffer b = Chord({84, 88, 91}, Bell);
             Mix(b, Clang(3000.0f, 0.3f, 21), 0.0f, 0.2f);
             return Finish(b);
         }},
        {"item_upgrade",
         [] {
             Buffer b = Arpeggio({67, 71, 74, 79, 83, 86}, 0.06f, Sparkle);
             Mix(b, Whoosh(0.5f, 400.0f, 5000.0f, 1.5f, 13), 0.0f, 0.4f);
             return Finish(b);
         }},
        {"level_up",
         [] {
             Buffer b = Arpeggio({60, 64, 67}, 0.12f, Brass);
             // Three notes at 0.12 seconds each fill the time up to 0.36, so the chord and the
             // bells arrive on the next beat. A change to the step or the number of notes has to
             // move both offsets.
             Mix(b, Chord({72, 76, 79}, Brass), 0.36f);
             Mix(b, Arpeggio({84, 88, 91, 96}, 0.05f, Bell), 0.36f, 0.5f);
             return Finish(b);
         }},
        {"level_up_reward_show",
         [] {
             Buffer b = Thud(160.0f, 0.15f, 31);
             Mix(b, Chime(MidiHz(91), 0.6f), 0.02f, 0.9f);
             Mix(b, Glass(MidiHz(98), 0.4f), 0.06f, 0.5f);
             return Finish(b, -1.0f);
         }},
    };
}

} // namespace sounds
