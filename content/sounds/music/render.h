#pragma once
// Renders a score with the packaged General MIDI sound font into a stereo loop: the notes are
// played once, the ringing tail past the loop's end is folded back onto its start (where it
// sounds when the loop repeats), and the level is brought to the music's loudness below the
// peak ceiling.

#include "sounds/music/score.h"

#include <memory>
#include <string>
#include <vector>

namespace music {

inline constexpr int kRate = 44100;
inline constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

struct Loop {
    std::vector<float> stereo; // interleaved left, right
    size_t Frames() const { return stereo.size() / 2; }
};

class Renderer {
public:
    explicit Renderer(const std::string& soundFont = kSoundFont);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // False (with Error()) when the synthesiser or the sound font could not be set up.
    bool Ok() const;
    const std::string& Error() const { return error_; }

    Loop Render(const Score& score);

private:
    struct Synth;
    std::unique_ptr<Synth> synth_;
    std::string error_;
};

} // namespace music
