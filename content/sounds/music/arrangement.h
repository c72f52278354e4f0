#pragma once
// Helpers the scores share: chords by name, chord hits, drum grooves.

#include "sounds/music/score.h"

#include <string_view>
#include <vector>

namespace music {

// Chord tones (root, third, fifth[, seventh]) of a name such as "C", "Am", "G7", "E" with the root
// in `octave` ("Am" in octave 3 is A3 C4 E4).
std::vector<int> ChordTones(std::string_view name, int octave);

// Plays every tone of `chord` at each hit: (start, length) in eighths within the bar.
struct Hit {
    double start, length;
};
void AddChordBar(Score& score, int channel, double barBeat, const std::vector<int>& chord,
                 const std::vector<Hit>& hits, int velocity = 80);

// A groove: kick, snare and hat steps for one bar.
struct Groove {
    std::string_view kick, snare, hat;
};
void AddGroove(Score& score, double barBeat, const Groove& groove);

// Drum keys of the General MIDI kit.
inline constexpr int kKick = 36, kSnare = 38, kClap = 39, kClosedHat = 42, kOpenHat = 46, kCrash = 49,
                     kLowTom = 45, kMidTom = 47, kHighTom = 50, kTambourine = 54;

} // namespace music
