/*
 * Generates, filters and finishes sound sample by sample. Noise and the two filters carry state
 * from one call to the next, so they must be stepped once per sample, in order; the envelope and
 * pitch functions depend on their arguments alone. The remaining functions rewrite a finished
 * buffer in place, and Normalise belongs last, because the others can change the loudest sample.
 */
#include "sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace sounds::synth {

size_t SamplesIn(double seconds) { return static_cast<size_t>(std::llround(std::max(seconds, 0.0) * kSampleRateHz)); }

float Noise::Next() { return Unit() * 2 - 1; }

float Noise::Unit() {
    state_ = state_ * 1664525u + 1013904223u;
    // Only the top 24 bits are kept: a float holds them exactly, so the largest result is (2^24 -
    // 1) / 2^24 and cannot round up to 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

float LowPass::Step(float in, double cutoffHz) {
    const double a = 1 - std::exp(-kTwoPi * std::max(cutoffHz, 1.0) / kSampleRateHz);
    state_ += static_cast<float>(a) * (in - state_);
    return state_;
}

float BandPass::Step(float in, double centreHz, double q) {
    // The centre is capped at 22050 / 6 = 3675 Hz, where f reaches 2 * sin(pi / 6) = 1.
    const float f = static_cast<float>(2 * std::sin(kTwoPi * std::min(centreHz, kSampleRateHz / 6.0) / (2 * kSampleRateHz)));
    const float damping = static_cast<float>(1 / std::max(q, 0.5));
    const float high = in - low_ - damping * band_;
    band_ += f * high;
    low_ += f * band_;
    return band_;
}

double Strike(double tSec, double startSec, double attackSec, double decaySec) {
    const double local = tSec - startSec;
    if (local < 0) return 0;
    const double rise = attackSec > 0 ? std::min(1.0, local / attackSec) : 1.0;
    return rise * std::exp(-local / decaySec);
}

double Ping(double tSec, double startSec, double hz, double decaySec) {
    return Strike(tSec, startSec, 0.002, decaySec) * std::sin(kTwoPi * hz * (tSec - startSec));
}

double NoteHz(double semitones) { return 440.0 * std::exp2(semitones / 12.0); }

void RemoveDc(Buffer& buffer) {
    if (buffer.empty()) return;
    const float r = static_cast<float>(std::exp(-kTwoPi * 20.0 / kSampleRateHz));
    float lastIn = 0, lastOut = 0;
    for (float& s : buffer) {
        float out = s - lastIn + r * lastOut;
        lastIn = s;
        lastOut = out;
        s = out;
    }
    double mean = 0;
    for (float s : buffer) mean += s;
    mean /= static_cast<double>(buffer.size());
    for (float& s : buffer) s -= static_cast<float>(mean);
}

void FadeEdges(Buffer& buffer, double fadeSec) {
    // Half the buffer at most, so the two fades never overlap in a short clip.
    const size_t n = std::min(SamplesIn(fadeSec), buffer.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        // A raised cosine: no corner at either end of the fade.
        const float g = static_cast<float>(0.5 - 0.5 * std::cos(kTwoPi * 0.5 * static_cast<double>(i) / n));
        buffer[i] *= g;
        buffer[buffer.size() - 1 - i] *= g;
    }
}

void CloseLoop(Buffer& buffer, double overlapSec) {
    const size_t n = std::min(SamplesIn(overlapSec), buffer.size() / 2);
    const size_t keep = buffer.size() - n;
    for (size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);  // the tail fades out as the start fades in
        // At i = 0 the start is wholly buffer[keep], the sample that followed the new last one, so
        // the wrap continues the old waveform.
        buffer[i] = buffer[i] * g + buffer[keep + i] * (1 - g);
    }
    buffer.resize(keep);
}

void Normalise(Buffer& buffer, float peak) {
    float loudest = 0;
    for (float s : buffer) loudest = std::max(loudest, std::abs(s));
    // A silent or empty buffer would divide by zero below.
    if (loudest <= 0) return;
    const float scale = peak / loudest;
    for (float& s : buffer) s *= scale;
}

}  // namespace sounds::synth
