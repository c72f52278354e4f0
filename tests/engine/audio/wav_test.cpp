/*
 * Checks that clips survive being written as WAV and read back, in memory and through a file, and
 * that the decoder passes over chunks it does not need and refuses broken input. The broken files
 * are mostly assembled by Chunk from format and data bytes cut out of a valid encoding, so they
 * differ from a good file in the part under test.
 */
#include "engine/audio/wav.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

using namespace eng;

namespace {

// Lays out a RIFF chunk: four tag characters, the body size as four little-endian bytes, the body,
// and a zero byte if the size is odd. The size does not count that padding, so a body of 3 bytes
// gives 12 bytes with a stored size of 3.
std::vector<uint8_t> Chunk(const char* tag, std::vector<uint8_t> body) {
    std::vector<uint8_t> out(tag, tag + 4);
    const auto size = static_cast<uint32_t>(body.size());
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(size >> (8 * i)));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() & 1)
        out.push_back(0);
    return out;
}

} // namespace

TEST(WavTest, RoundTripsSixteenBitClips) {
    const AudioClipRef stereo = AudioClip::FromPcm16("stereo", 2, 22050, {0, -32768, 32767, 1, -2, 300});
    const AudioClipRef read = DecodeWav(EncodeWav(*stereo), "back");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Name(), "back");
    EXPECT_EQ(read->Channels(), 2);
    EXPECT_EQ(read->SampleRate(), 22050);
    EXPECT_EQ(read->Pcm16(), stereo->Pcm16());

    // Float clips are stored as 16-bit, and a file's name becomes the clip's.
    const AudioClipRef mono = AudioClip::FromFloat("mono", 1, 8000, {0.0f, 0.5f, -1.0f});
    const std::string path =
        (std::filesystem::temp_directory_path() / ("fq_wav_" + std::to_string(::getpid()) + "_hit.wav"))
            .string();
    ASSERT_TRUE(WriteWavFile(path, *mono));
    const AudioClipRef file = ReadWavFile(path);
    // Removed before the checks below, because a failed ASSERT leaves the test at once and would
    // leave the file behind.
    std::filesystem::remove(path);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Name(), std::filesystem::path(path).stem().string());
    EXPECT_EQ(file->Pcm16(), (std::vector<int16_t>{0, 16384, -32767}));
    EXPECT_FALSE(WriteWavFile("/nonexistent-dir/x.wav", *mono));
}

TEST(WavTest, SkipsOtherChunksAndRejectsDamagedFiles) {
    const std::vector<uint8_t> encoded = EncodeWav(*AudioClip::FromPcm16("c", 1, 8000, {5, 6, 7}));
    // The RIFF header takes 12 bytes and a chunk header 8, so the 16-byte format body starts at
    // 20. The data chunk's header follows at 36 and its samples at 44.
    const std::vector<uint8_t> format(encoded.begin() + 20, encoded.begin() + 36);
    const std::vector<uint8_t> data(encoded.begin() + 44, encoded.end());

    auto file = [](std::vector<std::vector<uint8_t>> chunks) {
        std::vector<uint8_t> body = {'W', 'A', 'V', 'E'};
        for (auto& c : chunks)
            body.insert(body.end(), c.begin(), c.end());
        return Chunk("RIFF", body);
    };
    // An odd-sized chunk (padded) before the format, and one after the data.
    const AudioClipRef extra = DecodeWav(
        file({Chunk("LIST", {1, 2, 3}), Chunk("fmt ", format), Chunk("data", data), Chunk("smpl", {9})}),
        "extra");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->Pcm16(), (std::vector<int16_t>{5, 6, 7}));

    std::vector<uint8_t> eightBit = format;
    // In the format body, bytes 14 and 15 hold the bits per sample, and bytes 2 and 3 the channel
    // count changed below.
    eightBit[14] = 8;
    std::vector<uint8_t> threeChannels = format;
    threeChannels[2] = 3;
    std::vector<uint8_t> oversized = file({Chunk("fmt ", format), Chunk("data", data)});
    // Byte 16 is the low byte of the format chunk's size, which goes from 16 to 255 in a file of
    // 50 bytes.
    oversized[16] = 0xFF; // the format chunk claims more bytes than the file has

    const std::vector<std::pair<const char*, std::vector<uint8_t>>> damaged = {
        {"empty", {}},
        {"not riff", std::vector<uint8_t>(encoded.size(), 'x')},
        {"header only", std::vector<uint8_t>(encoded.begin(), encoded.begin() + 12)},
        {"no data", file({Chunk("fmt ", format)})},
        {"no format", file({Chunk("data", data)})},
        {"8-bit", file({Chunk("fmt ", eightBit), Chunk("data", data)})},
        {"3 channels", file({Chunk("fmt ", threeChannels), Chunk("data", data)})},
        {"short format", file({Chunk("fmt ", {1, 0, 1, 0}), Chunk("data", data)})},
        {"oversized format", oversized},
    };
    for (const auto& [what, bytes] : damaged)
        EXPECT_EQ(DecodeWav(bytes, what), nullptr) << what;

    // A data chunk cut short keeps its whole frames.
    std::vector<uint8_t> cut = encoded;
    // Three 16-bit samples take 6 bytes; with 5 left, the first two are whole and the third is
    // dropped.
    cut.resize(cut.size() - 1);
    const AudioClipRef partial = DecodeWav(cut, "cut");
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->Pcm16(), (std::vector<int16_t>{5, 6}));
}
