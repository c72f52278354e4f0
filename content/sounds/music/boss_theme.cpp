// The boss theme: 40 bars at 140 beats a minute (about 69 s) in A minor, five sections over a
// driving bass; it ends on E so the loop resolves onto its opening A minor.

#include "sounds/music/arrangement.h"
#include "sounds/music/tracks.h"

namespace music {

namespace {

// These numbers tie each note to a part in BossTheme's list. The drums must stay on 9, since
// AddDrumBar writes to that channel and the renderer picks the drum bank for it.
constexpr int kLead = 0, kGuitar = 1, kStrings = 2, kBass = 3, kDrums = 9;

// Eight bars; chords[i] and melody[i] describe the same bar. AddSection starts each bar at its own
// beat, so a melody text should add up to 8 eighths: "E5:3 D5:1 B4:4" is 3 + 1 + 4.
struct Section {
    const char* chords[8];
    const char* melody[8]; // nullptr: the lead rests
    Groove groove;
};

const Section kS1{
    {"Am", "Am", "F", "G", "Am", "Am", "F", "E"},
    {"A4:2 C5:2 E5:3 D5:1", "C5:2 B4:2 A4:4", "F4:2 A4:2 C5:2 F5:2", "E5:3 D5:1 B4:4",
     "A5:2 G5:1 E5:1 A5:2 B5:2", "C6:3 B5:1 A5:2 E5:2", "F5:2 E5:2 D5:2 C5:2", "B4:4 G#4:4"},
    {"x.x...x.x.x...x.", "....x.......x...", "x.x.x.x.x.x.x.x."},
};
const Section kS2{
    {"Dm", "Am", "F", "E", "Dm", "Am", "E", "E"},
    {"D5:3 F5:1 A5:2 D6:2", "C6:2 B5:2 A5:4", "A5:2 G5:1 F5:1 C5:2 F5:2", "E5:4 G#5:4", "F5:2 E5:2 D5:2 F5:2",
     "E5:3 D5:1 C5:2 A4:2", "B4:2 D5:2 E5:2 G#5:2", "B5:6 r:2"},
    {"x.x.x.x.x.x.x.x.", "....x.......x...", "xxxxxxxxxxxxxxxx"},
};
const Section kS3{
    {"F", "G", "Am", "Am", "F", "G", "E", "E"},
    {nullptr, nullptr, nullptr, nullptr, "C6:4 A5:4", "D6:4 B5:4", "G#5:4 B5:4", "E6:6 r:2"},
    {"x.......x.......", "........x.......", "x...x...x...x..."},
};

void AddSection(Score& s, int firstBar, const Section& section, bool heavy) {
    for (int i = 0; i < 8; ++i) {
        // Four beats a bar: bar 3 of the section starting at bar 8 begins at beat 44.
        const double beat = 4.0 * (firstBar + i);
        // Only the root is used below, and it is read unchecked, so the chord name must yield at
        // least one tone. For "Am" the root is 57, giving the keys 57, 64 and 69.
        const std::vector<int> low = ChordTones(section.chords[i], 3);
        if (section.melody[i] != nullptr)
            AddLine(s, kLead, beat, section.melody[i], 104);
        // Power chords: root and fifth, doubled an octave up.
        const std::vector<int> power{low[0], low[0] + 7, low[0] + 12};
        // The heavy hits last 3 + 3 + 2 eighths and so fill the bar exactly; otherwise one chord
        // is held for all 8.
        AddChordBar(s, kGuitar, beat, power,
                    heavy ? std::vector<Hit>{{0, 3}, {3, 3}, {6, 2}} : std::vector<Hit>{{0, 8}},
                    heavy ? 92 : 70);
        AddPattern(s, kStrings, beat, ChordTones(section.chords[i], 4), "1.5.8.5.1.5.8.5.", 70);
        AddPattern(s, kBass, beat, ChordTones(section.chords[i], 2), "1.1.1.1.1.1.5.8.", 105);
        const bool fill = i == 7;
        AddGroove(s, beat,
                  fill ? Groove{"x.x.x.x.x.x.x.x.", "....x.xx.xxxxxxx", section.groove.hat} : section.groove);
        // The toms land on steps 12 and 14, which is beats 3 and 3.5 of the bar, over the snare
        // roll.
        if (fill) {
            AddDrumBar(s, beat, kHighTom, "............x...");
            AddDrumBar(s, beat, kLowTom, "..............x.");
        }
        if (i == 0)
            AddDrumBar(s, beat, kCrash, "x...............");
        if (heavy)
            AddDrumBar(s, beat, kClap, "....x.......x...");
    }
}

} // namespace

Score BossTheme() {
    Score s;
    s.name = "boss";
    s.bpm = 140.0;
    s.bars = 40;
    s.parts = {
        {kLead, 62, 100, 64, 40},   // synth brass
        {kGuitar, 29, 80, 40, 30},  // overdriven guitar
        {kStrings, 48, 75, 88, 50}, // strings, short
        {kBass, 39, 110, 64, 10},   // synth bass
        {kDrums, 0, 110, 64, 25},
    };
    // The start bars advance by 8, and the five sections must together fill s.bars, because the
    // loop's length comes from that field and not from the notes.
    AddSection(s, 0, kS1, false);
    AddSection(s, 8, kS2, true);
    AddSection(s, 16, kS3, false);
    AddSection(s, 24, kS1, true);
    AddSection(s, 32, kS2, true);
    return s;
}

} // namespace music
