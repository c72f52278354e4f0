/*
 * Turns WAV bytes into audio clips and back. DecodeWav walks the chunks, noting the format and
 * where the samples lie, and builds the clip only after the walk, so the two chunks may come in
 * either order. EncodeWav writes a fixed 44-byte header and then the samples. ReadWavFile and
 * WriteWavFile put file access around these two. Numbers are read and written byte by byte, lowest
 * first, so the host's byte order and alignment do not matter.
 */
#include "engine/audio/wav.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace eng {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint32_t U32(const uint8_t* p) {
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would run
    // into the sign bit.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) // byte by byte: g++ 12 misreads a range insert into a reserved vector
        out.push_back(static_cast<uint8_t>(tag[i]));
}

} // namespace

AudioClipRef DecodeWav(std::span<const uint8_t> bytes, std::string name) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        Log::Error("Wav:: {} is not a WAV file", name);
        return nullptr;
    }
    bool haveFormat = false;
    uint16_t channels = 0;
    uint32_t rate = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;

    size_t at = 12;
    // `at` never passes the end, thanks to the size check above and the step check below, so this
    // unsigned subtraction cannot wrap.
    while (bytes.size() - at >= 8) {
        const uint8_t* chunk = bytes.data() + at;
        const size_t size = U32(chunk + 4);
        const size_t available = bytes.size() - at - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below reach 16 bytes into the chunk, so a shorter or cut-off one is
            // refused.
            if (size < 16 || size > available) {
                Log::Error("Wav:: {} has a damaged format chunk", name);
                return nullptr;
            }
            const uint8_t* f = chunk + 8;
            uint16_t format = U16(f);
            // The sub-format starts 24 bytes in and is 16 long, hence the 40.
            if (format == kFormatExtensible && size >= 40)
                format = U16(f + 24); // first two bytes of the sub-format
            channels = U16(f + 2);
            rate = U32(f + 4);
            const uint16_t bits = U16(f + 14);
            if (format != kFormatPcm || bits != 16) {
                Log::Error("Wav:: {} is not 16-bit PCM (format {}, {} bits)", name, format, bits);
                return nullptr;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Some writers leave the size unset when streaming; take what is there.
            data = chunk + 8;
            // A stated size of 0xFFFFFFFF with 1000 bytes left gives 1000.
            dataSize = std::min(size, available);
        }
        // A chunk of 5 bytes takes 14: 8 of header, 5 of content and 1 of padding.
        const size_t step = 8 + size + (size & 1); // chunks are padded to even sizes
        // A step past the end finishes the walk without an error, so a cut-off data chunk or a
        // missing last padding byte is accepted.
        if (step > bytes.size() - at)
            break;
        at += step;
    }
    if (!haveFormat || !data) {
        Log::Error("Wav:: {} lacks its {} chunk", name, haveFormat ? "data" : "format");
        return nullptr;
    }
    // Must come before the division by frameBytes below.
    if (channels == 0) {
        Log::Error("Wav:: {} has no channels", name);
        return nullptr;
    }
    // A trailing partial frame is dropped.
    const size_t frameBytes = 2u * channels;
    // Stereo frames are 4 bytes, so 10 bytes of data give 2 frames, or 4 samples.
    const size_t frames = dataSize / frameBytes;
    std::vector<int16_t> samples(frames * channels);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(U16(data + 2 * i));
    return AudioClip::FromPcm16(std::move(name), channels, static_cast<int>(rate), std::move(samples));
}

std::vector<uint8_t> EncodeWav(const AudioClip& clip) {
    const std::vector<int16_t> pcm = clip.ToPcm16();
    const auto dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    const auto channels = static_cast<uint16_t>(clip.Channels());
    const auto rate = static_cast<uint32_t>(clip.SampleRate());
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts all that follows this field: the 44 header bytes less the first 8, plus the samples.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * 2); // bytes a second
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    // Two bytes a sample keeps this even, so no padding byte is needed after the data.
    Put32(out, dataBytes);
    for (int16_t s : pcm)
        Put16(out, static_cast<uint16_t>(s));
    return out;
}

AudioClipRef ReadWavFile(const std::string& path, std::string name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Wav:: Cannot open {}", path);
        return nullptr;
    }
    // The extra parentheses around the first argument keep this from being read as a function
    // declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (name.empty())
        name = std::filesystem::path(path).stem().string();
    return DecodeWav(bytes, std::move(name));
}

bool WriteWavFile(const std::string& path, const AudioClip& clip) {
    const std::vector<uint8_t> bytes = EncodeWav(clip);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a late write error shows in the check below, as
    // does a failed open.
    out.close();
    if (!out) {
        Log::Error("Wav:: Cannot write {}", path);
        return false;
    }
    return true;
}

} // namespace eng
