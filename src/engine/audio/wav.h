#pragma once
// WAV files of 16-bit PCM, mono or stereo: what the content build writes and tests read back.

#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace eng {

// nullptr (and a logged error) for anything but a well-formed 16-bit PCM file of one or two
// channels. Chunks other than "fmt " and "data" are skipped.
AudioClipRef DecodeWav(std::span<const uint8_t> bytes, std::string name);
// Float clips are written as 16-bit.
std::vector<uint8_t> EncodeWav(const AudioClip& clip);

// The clip is named after the file (without folder and extension) when `name` is empty.
AudioClipRef ReadWavFile(const std::string& path, std::string name = {});
// False (and a logged error) when the file cannot be written.
bool WriteWavFile(const std::string& path, const AudioClip& clip);

} // namespace eng
