#pragma once
// Music as note data: parts on MIDI channels with General MIDI programs, notes placed in beats,
// written as short text lines so a tune reads like a lead sheet.
//
// Line text: tokens separated by blanks. A token is a note name with octave ("C5", "F#4", "Bb3"),
// several joined by "+" for a chord ("C4+E4+G4"), or "r" for a rest, optionally followed by
// ":" and a length in eighths (default 2, a quarter). "|" is ignored (bar lines, for reading).

#include <string>
#include <string_view>
#include <vector>

namespace music {

struct Note {
    double beat;   // start, in beats from the loop's start
    double length; // in beats
    int channel;
    int key; // MIDI key, 60 is middle C
    int velocity;
};

struct Part {
    int channel;
    int program; // General MIDI, from 0; channel 9 plays drums
    int volume;  // controller 7, 0..127
    int pan;     // controller 10, 64 centre
    int reverb;  // controller 91
};

struct Score {
    std::string name;
    double bpm = 120.0;
    int bars = 32;
    int beatsPerBar = 4;
    std::vector<Part> parts;
    std::vector<Note> notes;

    double Beats() const { return static_cast<double>(bars * beatsPerBar); }
    double Seconds() const { return Beats() * 60.0 / bpm; }
};

// MIDI key of a note name ("C4" is 60); -1 when the text is not one.
int Key(std::string_view name);

// Adds a line of text from `beat` on; returns the beat after its last token.
double AddLine(Score& score, int channel, double beat, std::string_view text, int velocity = 96);

// Drums: one bar per pattern string of 16 steps (sixteenths); 'x' hits, 'o' hits softly, anything
// else rests.
void AddDrumBar(Score& score, double barBeat, int key, std::string_view steps);

// A bass or comping rhythm over a chord: steps of 16 where a digit names the chord tone to play
// (1 root, 3 third, 5 fifth, 8 octave up, 0 octave down), '-' holds the previous note and '.' rests.
void AddPattern(Score& score, int channel, double barBeat, const std::vector<int>& chord,
                std::string_view steps, int velocity = 90);

} // namespace music
