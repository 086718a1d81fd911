// Writes 16-bit PCM WAV files.
#pragma once

#include <string>
#include <vector>

namespace wavegen {

// Writes mono 16-bit PCM; samples are in [-1, 1] and are clamped, never wrapped.
bool writeWav(const std::string& path, const std::vector<double>& samples, int sampleRate);

}  // namespace wavegen
