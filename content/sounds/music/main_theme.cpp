// The main theme: 32 bars at 112 beats a minute (about 69 s), sections A B C A'. The last bar
// sits on G, so the loop falls back onto the opening C.

#include "sounds/music/arrangement.h"
#include "sounds/music/tracks.h"

namespace music {

namespace {

constexpr int kLead = 0, kFlute = 1, kPiano = 2, kBass = 3, kPad = 4, kDrums = 9;

// Chords and melody change from bar to bar, while the bass pattern, piano hits and groove repeat
// through all eight. Each melody entry needs a text, as AddSection passes it on without a null
// check.
struct Section {
    const char* chords[8];
    const char* melody[8];
    const char* bass;
    std::vector<Hit> comp;
    Groove groove;
};

const Section kA{
    {"C", "Am", "F", "G", "C", "Am", "F", "G"},
    {"E5:2 G5:2 C6:3 B5:1", "A5:4 E5:2 C5:2", "F5:2 A5:2 C6:2 A5:2", "G5:6 r:2", "E5:2 G5:2 C6:2 D6:2",
     "E6:3 D6:1 C6:2 A5:2", "F5:2 A5:1 G5:1 F5:2 D5:2", "D5:4 G4:2 r:2"},
    "1...1.5.1...5.8.",
    {{0, 2}, {3, 1}, {4, 2}, {7, 1}},
    {"x...x...x...x...", "....x.......x...", "x.o.x.o.x.o.x.o."},
};
// The '-' in the bass holds the note before it: "1-" lasts two steps, 0.5 beats before AddPattern
// shortens it to 0.45. The last melody bar rests for half its length, then runs up into the next
// section.
const Section kB{
    {"F", "G", "Em", "Am", "F", "G", "C", "C"},
    {"A5:3 G5:1 F5:2 A5:2", "B5:3 A5:1 G5:2 D5:2", "G5:3 F5:1 E5:2 B4:2", "C5:2 E5:2 A5:4",
     "A5:2 C6:2 A5:2 F5:2", "G5:2 B5:2 D6:2 B5:2", "C6:8", "r:4 G5:1 A5:1 B5:1 D6:1"},
    "1-.1..1.5-.5..3.",
    {{0, 3}, {3, 3}, {6, 2}},
    {"x.....x...x.....", "....x.......x..o", "o.x.o.x.o.x.o.x."},
};
// The piano hits start on eighths 1, 3, 5 and 7, between the beats, while the bass plays on every
// eighth.
const Section kC{
    {"Am", "F", "C", "G", "Am", "F", "G", "G"},
    {"E6:2 C6:2 A5:2 C6:2", "D6:2 C6:2 A5:4", "G5:2 E5:2 G5:2 C6:2", "B5:4 D6:4", "E6:3 D6:1 C6:2 B5:2",
     "A5:3 G5:1 F5:2 A5:2", "G5:4 F5:2 D5:2", "B4:2 D5:2 G5:4"},
    "1.8.1.8.1.8.5.8.",
    {{1, 1}, {3, 1}, {5, 1}, {7, 1}},
    {"x..x..x.x..x..x.", "....x.......x...", "xoxoxoxoxoxoxoxo"},
};

void AddSection(Score& s, int firstBar, const Section& section, bool flute, bool pad) {
    for (int i = 0; i < 8; ++i) {
        const double beat = 4.0 * (firstBar + i);
        AddLine(s, kLead, beat, section.melody[i], 100);
        // The flute repeats the lead's text at the same pitch but more softly. Its own channel
        // gives it its own program and keeps its note-offs from ending the lead's notes.
        if (flute)
            AddLine(s, kFlute, beat, section.melody[i], 70);
        AddChordBar(s, kPiano, beat, ChordTones(section.chords[i], 4), section.comp, 72);
        AddPattern(s, kBass, beat, ChordTones(section.chords[i], 2), section.bass, 100);
        if (pad)
            AddChordBar(s, kPad, beat, ChordTones(section.chords[i], 4), {{0, 8}}, 60);
        // The last bar swaps only the snare steps; kick and hat carry on unchanged.
        const bool fill = i == 7;
        AddGroove(s, beat,
                  fill ? Groove{section.groove.kick, "....x...x.x.xxxx", section.groove.hat}
                       : section.groove);
        if (i == 0)
            AddDrumBar(s, beat, kCrash, "x...............");
        // Bars 1, 3, 5 and 7, counted from 0, get the tambourine. Its 'o' steps play at velocity
        // 72 instead of 112.
        if (i % 2 == 1)
            AddDrumBar(s, beat, kTambourine, "....o.......o...");
    }
}

} // namespace

Score MainTheme() {
    Score s;
    s.name = "main";
    s.bpm = 112.0;
    s.bars = 32;
    s.parts = {
        {kLead, 11, 100, 64, 50}, // vibraphone
        {kFlute, 73, 80, 80, 60}, // flute, doubling
        {kPiano, 4, 80, 48, 40},  // electric piano
        {kBass, 38, 105, 64, 10}, // synth bass
        {kPad, 89, 70, 72, 70},   // warm pad
        {kDrums, 0, 100, 64, 30},
    };
    // Four sections of 8 bars fill the 32 set above. The closing repeat of kA differs from the
    // opening only by the added flute.
    AddSection(s, 0, kA, false, false);
    AddSection(s, 8, kB, true, true);
    AddSection(s, 16, kC, false, true);
    AddSection(s, 24, kA, true, false);
    return s;
}

} // namespace music
