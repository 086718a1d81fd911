/*
 * Writes mono 16-bit PCM WAV files: a RIFF header, a 16-byte "fmt " chunk and a "data" chunk, then
 * each sample clamped to [-1, 1] and rounded. The two helpers store integers low byte first,
 * whatever the host's byte order.
 */
#include "wavwriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace wavegen {
namespace {

// WAV is little-endian whatever the host is.
void put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {char(v & 0xff), char(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff),
                       char(v >> 24)};
    out.write(b, 4);
}

}  // namespace

bool writeWav(const std::string& path, const std::vector<double>& samples, int sampleRate) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    const uint16_t channels = 1;
    const uint16_t bits = 16;
    // Two bytes per mono sample: one second at 44100 Hz is 88200 bytes.
    const uint32_t dataBytes = uint32_t(samples.size()) * channels * (bits / 8);
    out.write("RIFF", 4);
    // The RIFF size counts everything after this field: "WAVE" (4), the fmt chunk with its header
    // (24) and the data header (8), which makes 36, plus the samples.
    put32(out, 36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, channels);
    put32(out, uint32_t(sampleRate));
    // Byte rate is rate times block align, so 44100 Hz gives 88200.
    put32(out, uint32_t(sampleRate) * channels * (bits / 8));
    put16(out, channels * (bits / 8));
    put16(out, bits);
    out.write("data", 4);
    put32(out, dataBytes);
    for (double s : samples) {
        const double clamped = std::clamp(s, -1.0, 1.0);
        // 1.0 becomes 32767 and -1.0 becomes -32767; going through int16_t keeps the
        // two's-complement bits for put16.
        put16(out, uint16_t(int16_t(std::lround(clamped * 32767.0))));
    }
    // The stream's failure state sticks, so any failed write anywhere makes this false.
    return bool(out);
}

}  // namespace wavegen
