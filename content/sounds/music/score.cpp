/*
 * Turns short texts into notes appended to a score. AddLine reads tokens one after another and
 * moves its own beat forward, with Key resolving the note names, while AddDrumBar and AddPattern
 * place steps on a fixed grid of sixteenths from the start of a bar. Text that cannot be read is
 * passed over without an error, so a misspelt note is simply not heard.
 */
#include "sounds/music/score.h"

#include <cctype>
#include <charconv>

namespace music {

int Key(std::string_view name) {
    // Octaves start at C, so A and B are the highest entries although their letters come first.
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.empty())
        return -1;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G')
        return -1;
    int key = kSemitone[letter - 'A'];
    size_t i = 1;
    // Accidentals add up, and the scan starts after the letter, so a leading 'b' is the note B.
    // "Bb3" gives 11 - 1 + 48 = 58.
    while (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
        key += name[i] == '#' ? 1 : -1;
        ++i;
    }
    int octave = 0;
    const auto [end, error] = std::from_chars(name.data() + i, name.data() + name.size(), octave);
    // An octave is required and must end the text, so "C" and "C4x" both give -1.
    if (error != std::errc{} || end != name.data() + name.size())
        return -1;
    return key + 12 * (octave + 1);
}

double AddLine(Score& score, int channel, double beat, std::string_view text, int velocity) {
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '|' || text[at] == '\n'))
            ++at;
        size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != '|' && text[end] != '\n')
            ++end;
        if (end == at)
            break;
        std::string_view token = text.substr(at, end - at);
        at = end;
        double eighths = 2.0;
        if (const size_t colon = token.find(':'); colon != std::string_view::npos) {
            // Stays at the default 2 if no number follows the colon.
            int n = 2;
            std::from_chars(token.data() + colon + 1, token.data() + token.size(), n);
            eighths = n;
            token = token.substr(0, colon);
        }
        // Two eighths make a beat: ":3" advances 1.5 beats, but the note sounds for 1.38, leaving
        // a small gap before the next.
        const double length = eighths * 0.5;
        if (token != "r") {
            size_t from = 0;
            while (from <= token.size()) {
                // Without a further '+' the part ends at the token's end, and the next start lies
                // beyond it, which ends the loop. "C4+E4" is cut at 2 and 5.
                const size_t plus = std::min(token.find('+', from), token.size());
                const int key = Key(token.substr(from, plus - from));
                if (key >= 0)
                    score.notes.push_back({beat, length * 0.92, channel, key, velocity});
                from = plus + 1;
            }
        }
        // Rests and unreadable notes advance the beat too, so what follows stays in time.
        beat += length;
    }
    return beat;
}

void AddDrumBar(Score& score, double barBeat, int key, std::string_view steps) {
    for (size_t i = 0; i < steps.size() && i < 16; ++i) {
        if (steps[i] == 'x' || steps[i] == 'o')
            score.notes.push_back(
                {barBeat + 0.25 * static_cast<double>(i), 0.2, 9, key, steps[i] == 'x' ? 112 : 72});
    }
}

void AddPattern(Score& score, int channel, double barBeat, const std::vector<int>& chord,
                std::string_view steps, int velocity) {
    if (chord.empty())
        return;
    auto tone = [&](char c) {
        const int root = chord[0];
        switch (c) {
        case '1':
            return root;
        case '3':
            return chord.size() > 1 ? chord[1] : root;
        case '5':
            // A chord with fewer than three tones gets a perfect fifth above its root.
            return chord.size() > 2 ? chord[2] : root + 7;
        case '8':
            return root + 12;
        case '0':
            return root - 12;
        default:
            return -1;
        }
    };
    for (size_t i = 0; i < steps.size() && i < 16; ++i) {
        const int key = tone(steps[i]);
        if (key < 0)
            continue;
        // The hold stops at the bar's end. The '-' steps themselves yield no key, so the outer
        // loop skips them.
        size_t held = 1;
        while (i + held < steps.size() && i + held < 16 && steps[i + held] == '-')
            ++held;
        // Steps on a beat keep the full velocity and the others lose 12, for example 105 and 93.
        const int accent = i % 4 == 0 ? 0 : -12;
        score.notes.push_back({barBeat + 0.25 * static_cast<double>(i),
                               0.25 * static_cast<double>(held) * 0.9, channel, key, velocity + accent});
    }
}

} // namespace music
