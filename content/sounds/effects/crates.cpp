// Supply crates, cards and the mystery box: the rewards, rarer ones grander.

#include "sounds/effects/effects.h"
#include "sounds/kit/instruments.h"

using namespace snd;

namespace sounds {

namespace {

// Chord and Arpeggio call an instrument with a pitch alone, so the ring time is fixed here. These
// voices sit in the unnamed namespace, apart from the menu's own Bell and Sparkle, and a change to
// them stays within the crates.
Buffer Bell(float hz) {
    return Chime(hz, 0.8f);
}
Buffer Sparkle(float hz) {
    return Glass(hz, 0.4f);
}
Buffer Warm(float hz) {
    return Pad(hz, 1.2f, 3000.0f);
}
// The shared body of the rare and epic reveals: a chord held by Warm under a quick run of Sparkle,
// both given as MIDI notes. The seed feeds only the whoosh, so it has no effect when air is zero
// or less. Finish is left to the caller, who can add layers first.
Buffer Reveal(std::vector<float> chord, std::vector<float> run, float air, uint32_t seed) {
    Buffer b = Chord(chord, Warm);
    Mix(b, Arpeggio(run, 0.05f, Sparkle), 0.0f, 0.6f);
    if (air > 0.0f)
        Mix(b, Whoosh(0.8f, 500.0f, 8000.0f, 1.0f, seed), 0.0f, air);
    return b;
}

} // namespace

// Each build is a plain function pointer, so these lambdas can capture nothing. Filling the table
// renders no sound; that waits until a build is called.
std::vector<EffectRecipe> CrateEffects() {
    return {
        {"supply_drop_card_tap",
         [] {
             // A card flicked over.
             Buffer b = Burst(0.06f, 7000.0f, 2500.0f, 701);
             Mix(b, Knock(900.0f, 0.05f, 702), 0.0f, 0.5f);
             Mix(b, Whoosh(0.12f, 1500.0f, 4000.0f, 1.5f, 703), 0.02f, 0.6f);
             return Finish(b, -3.0f);
         }},
        {"supply_drop_crate_hit",
         [] {
             Buffer b = Knock(180.0f, 0.25f, 711);
             Mix(b, Thud(70.0f, 0.2f, 712), 0.0f);
             Mix(b, Clang(800.0f, 0.15f, 713), 0.0f, 0.3f);
             return Finish(b);
         }},
        {"supply_drop_crate_explode",
         [] {
             Buffer b = Thud(60.0f, 0.4f, 721);
             Mix(b, Burst(0.5f, 8000.0f, 600.0f, 722), 0.0f, 0.8f);
             // Four pieces of debris, each higher and later than the last: 300, 390, 480 and 570
             // Hz at 0.03, 0.08, 0.13 and 0.18 seconds, with seeds 723 to 726.
             for (int i = 0; i < 4; ++i)
                 Mix(b, Knock(300.0f + 90.0f * static_cast<float>(i), 0.08f, 723 + static_cast<uint32_t>(i)),
                     0.03f + 0.05f * static_cast<float>(i), 0.4f);
             Mix(b, Arpeggio({84, 88, 91, 96}, 0.04f, Sparkle), 0.1f, 0.5f);
             return Finish(b);
         }},
        {"supply_drop_crate_starburst_1",
         [] {
             Buffer b = Whoosh(0.7f, 800.0f, 9000.0f, 2.0f, 731);
             Mix(b, Arpeggio({79, 83, 86, 91, 95, 98}, 0.06f, Sparkle), 0.0f, 0.7f);
             return Finish(b);
         }},
        {"supply_drop_crate_starburst_2",
         [] {
             // The six notes of the first starburst in reverse, with 103 put in front; the whoosh
             // falls as well.
             Buffer b = Arpeggio({103, 98, 95, 91, 86, 83, 79}, 0.05f, Bell);
             Mix(b, Whoosh(0.6f, 7000.0f, 2000.0f, 1.0f, 741), 0.0f, 0.3f);
             return Finish(b, -1.0f);
         }},
        {"supply_drop_common_reveal",
         [] {
             return Finish(Arpeggio({72, 79}, 0.08f, Bell), -2.0f);
         }},
        {"supply_drop_consumable_reveal",
         [] {
             // Bubbly pops rising to a bell.
             Buffer b;
             // The pops start at 500, 700 and 900 Hz, 0.06 seconds apart, and each slides up an
             // octave. The buffer begins empty, so Mix has to lengthen it. The bell at 0.18 lands
             // where a fourth pop would.
             for (int i = 0; i < 3; ++i) {
                 const float hz = 500.0f * (1.0f + 0.4f * static_cast<float>(i));
                 Buffer pop = Osc(Wave::Sine, 0.08f, Glide(hz, hz * 2.0f, 0.06f));
                 Envelope(pop, 0.002f, 0.0f, 0.025f);
                 Mix(b, pop, 0.06f * static_cast<float>(i));
             }
             Mix(b, Bell(MidiHz(84)), 0.18f, 0.8f);
             return Finish(b, -1.0f);
         }},
        {"supply_drop_rare_reveal",
         [] {
             return Finish(Reveal({67, 71, 74}, {79, 83, 86, 91}, 0.3f, 751));
         }},
        {"supply_drop_epic_reveal",
         [] {
             Buffer b = Reveal({64, 68, 71, 76}, {76, 80, 83, 88, 92, 95}, 0.6f, 761);
             Mix(b, Thud(55.0f, 0.5f, 762), 0.0f, 0.8f);
             // The run's six notes start 0.05 seconds apart, so 0.3 is the next beat after the
             // last one. The bells then repeat its top three notes together.
             Mix(b, Chord({88, 92, 95}, Bell), 0.3f, 0.6f);
             return Finish(b);
         }},
        {"mystery_box_open",
         [] {
             // The lid creaks up and pops.
             Buffer creak = Osc(Wave::Saw, 0.35f, Wobble(Glide(70.0f, 110.0f, 0.3f), 9.0f, 0.2f));
             BandPass(creak, Const(1200.0f), 5.0f);
             Adsr(creak, 0.03f, 0.1f, 0.7f, 0.08f);
             Buffer b = creak;
             // The creak stops rising at 0.3 seconds and ends at 0.35, so a pop at 0.32 overlaps
             // its tail and leaves no gap.
             Mix(b, Thud(110.0f, 0.2f, 771), 0.32f);
             Mix(b, Burst(0.2f, 8000.0f, 2000.0f, 772), 0.32f, 0.5f);
             Mix(b, Arpeggio({84, 91}, 0.05f, Sparkle), 0.35f, 0.6f);
             return Finish(b);
         }},
        {"mystery_box_item_show_1",
         [] {
             Buffer b = Whoosh(0.3f, 600.0f, 4000.0f, 1.5f, 781);
             Mix(b, Blip(MidiHz(79), 0.25f, Wave::Triangle, 0.3f), 0.22f);
             return Finish(b, -1.0f);
         }},
        {"mystery_box_item_show_2",
         [] {
             Buffer b = Blip(MidiHz(86), 0.25f, Wave::Triangle, 0.3f);
             Mix(b, Chime(MidiHz(91), 0.6f), 0.0f, 0.7f);
             return Finish(b, -1.0f);
         }},
        {"mystery_box_bonus_activate",
         [] {
             Buffer b = Fm(0.9f, Glide(300.0f, 1200.0f, 0.6f), 2.0f, Glide(4.0f, 0.5f, 0.8f));
             Envelope(b, 0.02f, 0.4f, 0.2f);
             Mix(b, Arpeggio({84, 88, 91, 96, 100}, 0.07f, Sparkle), 0.2f, 0.7f);
             return Finish(b);
         }},
    };
}

} // namespace sounds
