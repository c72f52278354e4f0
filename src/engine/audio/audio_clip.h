#pragma once
// A sound in memory: interleaved PCM samples (mono or stereo, 16-bit or 32-bit float) at a
// sample rate, with a name that the played-sound record reports. Clips are immutable and shared
// by reference (std::shared_ptr<const AudioClip>); a device uploads a clip into its own buffer on
// first use and frees that buffer once the last reference is gone.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

enum class SampleFormat { Pcm16, Float32 };

class AudioClip {
public:
    // Interleaved samples, `channels` (1 or 2) per frame. nullptr (and a logged error) when the
    // layout is invalid: other channel counts, a rate outside 1..384000 Hz, or a sample count
    // that is not a whole number of frames.
    static std::shared_ptr<const AudioClip> FromPcm16(std::string name, int channels, int sampleRate,
                                                      std::vector<int16_t> samples);
    static std::shared_ptr<const AudioClip> FromFloat(std::string name, int channels, int sampleRate,
                                                      std::vector<float> samples);
    // The same name, layout and length with no samples: what a device that plays nothing needs,
    // without the memory (a minute of stereo music is about 10 MB).
    static std::shared_ptr<const AudioClip> WithoutSamples(const AudioClip& clip);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    SampleFormat Format() const { return format_; }
    size_t Frames() const;
    float Length() const; // seconds at pitch 1

    // The samples in their own format (the other vector is empty; both are for a clip made
    // WithoutSamples).
    const std::vector<int16_t>& Pcm16() const { return pcm16_; }
    const std::vector<float>& PcmFloat() const { return pcmFloat_; }
    // The samples as 16-bit, float samples clamped to [-1, 1] first.
    std::vector<int16_t> ToPcm16() const;

    // Unique for the process' lifetime; devices key their buffers by it.
    uint64_t Id() const { return id_; }

private:
    AudioClip(std::string name, int channels, int sampleRate, SampleFormat format);

    std::string name_;
    int channels_ = 1;
    int sampleRate_ = 44100;
    SampleFormat format_ = SampleFormat::Pcm16;
    std::vector<int16_t> pcm16_;
    std::vector<float> pcmFloat_;
    size_t frames_ = 0;
    uint64_t id_ = 0;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

} // namespace eng
