// Writes 16-bit mono PCM WAV files: the format every sample of the game uses.
#ifndef TRUNDLETS_TOOLS_WAVWRITER_H
#define TRUNDLETS_TOOLS_WAVWRITER_H

#include <string>
#include <vector>

class WavWriter {
public:
    // Samples are in [-1, 1]; values beyond are clipped. Returns false when the
    // file cannot be written.
    static bool Write(const std::string& path, const std::vector<float>& samples, int rate);
};

#endif
