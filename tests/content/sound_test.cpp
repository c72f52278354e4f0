// Every sound the game ships: present for each clip the sound bank loads, audible, below full
// scale, free of edge clicks, level-matched, and (for loops and music) joined end to start.
// Prints a table of name, length, peak and RMS for listening by numbers.

#include "services/audio/game_clips.h"
#include "sounds/effects/effects.h"
#include "sounds/kit/signal.h"
#include "sounds/music/render.h"
#include "sounds/music/tracks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

constexpr float kFullScale = 1.0f;
constexpr float kRmsFloor = 0.01f; // -40 dBFS over the whole clip
constexpr float kEdge = 0.002f;    // a one-shot's first and last samples
// Level matching: no effect's short-term loudness is more than this far under the target.
constexpr float kQuietestDb = -14.0f;

// The step where the end joins the start, against the clip's own sample-to-sample steps.
struct Seam {
    float jump = 0.0f;
    float typicalStep = 0.0f;
};
Seam SeamOf(const std::vector<float>& samples, size_t channels, size_t channel) {
    Seam seam;
    const size_t frames = samples.size() / channels;
    double sum = 0.0;
    for (size_t i = 1; i < frames; ++i) {
        const double d = samples[i * channels + channel] - samples[(i - 1) * channels + channel];
        sum += d * d;
    }
    seam.typicalStep =
        static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<size_t>(frames - 1, 1))));
    seam.jump = std::fabs(samples[channel] - samples[(frames - 1) * channels + channel]);
    return seam;
}
bool Joined(const Seam& s) {
    return s.jump <= 4.0f * s.typicalStep + 0.002f;
}

float Db(float x) {
    return 20.0f * std::log10(std::max(x, 1e-9f));
}

TEST(SoundContent, EveryClipOfTheBankHasARecipeAndNoRecipeIsUnused) {
    std::set<std::string> made;
    for (const sounds::EffectRecipe& r : sounds::EffectRecipes())
        EXPECT_TRUE(made.insert(std::string("sounds/") + r.name + ".wav").second) << "twice: " << r.name;
    for (const music::MusicRecipe& r : music::MusicRecipes())
        made.insert(std::string("music/") + r.name + ".wav");
    const std::vector<std::string> paths = fq::GameClipPaths();
    const std::set<std::string> loaded(paths.begin(), paths.end());
    for (const std::string& p : loaded)
        EXPECT_TRUE(made.contains(p)) << "no recipe for " << p;
    for (const std::string& p : made)
        EXPECT_TRUE(loaded.contains(p)) << "not loaded by the bank: " << p;
}

TEST(SoundContent, EffectsAreAudibleUnclippedClickFreeAndLevelMatched) {
    std::printf("%-36s %7s %7s %7s %7s\n", "effect", "seconds", "peak", "rms", "loud dB");
    for (const sounds::EffectRecipe& r : sounds::EffectRecipes()) {
        SCOPED_TRACE(r.name);
        const snd::Buffer b = r.build();
        ASSERT_GT(b.size(), snd::FramesOf(0.04f));
        const snd::Level level = snd::Measure(b);
        std::printf("%-36s %7.2f %7.3f %7.3f %7.1f%s\n", r.name, snd::SecondsOf(b), level.peak, level.rms,
                    Db(level.loudness), r.loop ? "  loop" : "");
        EXPECT_LT(level.peak, kFullScale);
        EXPECT_LE(level.peak, snd::kPeakCeiling + 1e-4f);
        EXPECT_GT(level.rms, kRmsFloor);
        EXPECT_GT(Db(level.loudness), Db(snd::kLoudness) + kQuietestDb);
        EXPECT_LT(snd::SecondsOf(b), 5.0f);
        for (float s : b)
            ASSERT_TRUE(std::isfinite(s));
        if (r.loop) {
            const Seam seam = SeamOf(b, 1, 0);
            EXPECT_TRUE(Joined(seam)) << "seam " << seam.jump << " against steps of " << seam.typicalStep;
        } else {
            EXPECT_LT(std::fabs(b.front()), kEdge);
            EXPECT_LT(std::fabs(b.back()), kEdge);
        }
    }
}

TEST(SoundContent, MusicLoopsForAMinuteWithoutASeam) {
    if (!std::filesystem::exists(music::kSoundFont))
        GTEST_SKIP() << "no sound font at " << music::kSoundFont;
    music::Renderer renderer;
    ASSERT_TRUE(renderer.Ok()) << renderer.Error();
    std::printf("%-36s %7s %7s %7s\n", "music", "seconds", "peak", "rms");
    for (const music::MusicRecipe& r : music::MusicRecipes()) {
        SCOPED_TRACE(r.name);
        const music::Score score = r.score();
        std::set<int> channels;
        for (const music::Note& n : score.notes) {
            channels.insert(n.channel);
            EXPECT_LT(n.beat, score.Beats());
        }
        EXPECT_GE(channels.size(), 4u); // drums, bass, chords and a tune at least
        EXPECT_TRUE(channels.contains(9));

        const music::Loop loop = renderer.Render(score);
        const float seconds = static_cast<float>(loop.Frames()) / music::kRate;
        const snd::Level level = snd::Measure(loop.stereo);
        std::printf("%-36s %7.2f %7.3f %7.3f\n", r.name, seconds, level.peak, level.rms);
        EXPECT_GE(seconds, 60.0f);
        EXPECT_NEAR(seconds, static_cast<float>(score.Seconds()), 0.01f);
        EXPECT_LT(level.peak, kFullScale);
        EXPECT_GT(level.rms, 0.05f);
        for (size_t c = 0; c < 2; ++c) {
            const Seam seam = SeamOf(loop.stereo, 2, c);
            EXPECT_TRUE(Joined(seam))
                << "channel " << c << " seam " << seam.jump << " against " << seam.typicalStep;
        }
    }
}

TEST(SoundContent, ScoreTextReadsNotesChordsAndRests) {
    struct Case {
        const char* name;
        int key;
    };
    for (const Case c : {Case{"C4", 60}, Case{"A4", 69}, Case{"F#4", 66}, Case{"Bb3", 58}, Case{"C-1", 0},
                         Case{"H4", -1}, Case{"C", -1}, Case{"C4x", -1}})
        EXPECT_EQ(music::Key(c.name), c.key) << c.name;

    music::Score s;
    EXPECT_DOUBLE_EQ(music::AddLine(s, 0, 4.0, "C4+E4+G4:4 | r:1 D5:3 E5"), 9.0);
    ASSERT_EQ(s.notes.size(), 5u);
    EXPECT_DOUBLE_EQ(s.notes[3].beat, 6.5);
    EXPECT_EQ(s.notes[3].key, 74);
    EXPECT_DOUBLE_EQ(s.notes[4].beat, 8.0);
}

TEST(SoundContent, FinishingBringsClipsToOneLevelAndLoopsJoin) {
    // A loud and a quiet tone end up at the same short-term loudness.
    snd::Buffer loud = snd::Osc(snd::Wave::Saw, 0.5f, snd::Const(220.0f));
    snd::Buffer quiet = loud;
    snd::Gain(quiet, 0.01f);
    const snd::Level a = snd::Measure(snd::Finish(loud)), b = snd::Measure(snd::Finish(quiet));
    EXPECT_NEAR(a.loudness, b.loudness, 1e-3f);
    EXPECT_LE(a.peak, snd::kPeakCeiling + 1e-4f);
    // A tone whose length is no whole number of periods still loops without a seam once folded.
    const snd::Buffer loop = snd::FinishLoop(snd::Osc(snd::Wave::Sine, 1.013f, snd::Const(97.0f)), 0.2f);
    EXPECT_TRUE(Joined(SeamOf(loop, 1, 0)));
    EXPECT_NEAR(snd::SecondsOf(loop), 0.813f, 1e-3f);
}

} // namespace
