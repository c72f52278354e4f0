/*
 * Turns chord names, hit patterns and drum grooves into timed notes appended to a Score, leaving
 * what it already holds in place.
 */
#include "sounds/music/arrangement.h"

#include <string>

namespace music {

std::vector<int> ChordTones(std::string_view name, int octave) {
    size_t rootLength = 1;
    // An accidental belongs to the root, so "Bbm7" splits into "Bb" and "m7".
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b'))
        rootLength = 2;
    const int root = Key(std::string(name.substr(0, rootLength)) + std::to_string(octave));
    const std::string_view quality = name.substr(rootLength);
    const bool minor = !quality.empty() && quality[0] == 'm';
    std::vector<int> tones{root, root + (minor ? 3 : 4), root + 7};
    // The seventh sits 10 semitones up: "Am7" gives the root, +3, +7 and +10.
    if (quality.find('7') != std::string_view::npos)
        tones.push_back(root + (minor ? 10 : 10));
    return tones;
}

void AddChordBar(Score& score, int channel, double barBeat, const std::vector<int>& chord,
                 const std::vector<Hit>& hits, int velocity) {
    // Hits count in half beats: start 3, length 2 plays at beat 1.5 for 0.95, and the 5 % gap
    // separates repeated chords.
    for (const Hit& h : hits)
        for (int key : chord)
            score.notes.push_back({barBeat + h.start * 0.5, h.length * 0.5 * 0.95, channel, key, velocity});
}

void AddGroove(Score& score, double barBeat, const Groove& groove) {
    AddDrumBar(score, barBeat, kKick, groove.kick);
    AddDrumBar(score, barBeat, kSnare, groove.snare);
    AddDrumBar(score, barBeat, kClosedHat, groove.hat);
}

} // namespace music
