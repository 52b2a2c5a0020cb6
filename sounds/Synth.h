// Synth: the small building blocks our sounds are made of — oscillators, noise, filters,
// envelopes and the finishing passes that leave a clip click-free at a chosen level.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sounds::synth {

inline constexpr int kSampleRateHz = 22050;
inline constexpr double kTwoPi = 6.283185307179586;

/// A buffer of mono samples at kSampleRateHz.
using Buffer = std::vector<float>;

/// Samples in `seconds` of sound.
std::size_t SamplesIn(double seconds);

/// White noise in [-1, 1] from a fixed seed: the same sound on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float Next();
    /// Uniform in [0, 1).
    float Unit();

private:
    std::uint32_t state_;
};

/// One-pole low-pass: `cutoffHz` may change per sample.
class LowPass {
public:
    float Step(float in, double cutoffHz);

private:
    float state_ = 0;
};

/// A resonant band-pass (a state-variable filter): rings at `centreHz`, narrower as `q` grows.
class BandPass {
public:
    float Step(float in, double centreHz, double q);

private:
    float low_ = 0, band_ = 0;
};

/// Attack then exponential decay: 0 before `startSec`, up over `attackSec`, then e^(-t / decaySec).
double Strike(double tSec, double startSec, double attackSec, double decaySec);

/// A decaying sine partial at `hz` struck at `startSec`.
double Ping(double tSec, double startSec, double hz, double decaySec);

/// Adds `tone` (a function of the time since the note's start) for `lengthSec` at `startSec` into
/// `buffer`, wrapping what runs past its end to its start (a seamless loop).
template <typename Tone>
void AddWrapped(Buffer& buffer, double startSec, double lengthSec, Tone&& tone) {
    const std::size_t start = SamplesIn(startSec), count = SamplesIn(lengthSec);
    for (std::size_t i = 0; i < count && !buffer.empty(); ++i)
        buffer[(start + i) % buffer.size()] += static_cast<float>(tone(static_cast<double>(i) / kSampleRateHz));
}

/// Hertz of the note `semitones` above A4.
double NoteHz(double semitones);

/// Removes any DC offset (a gentle high-pass at 20 Hz, then the mean).
void RemoveDc(Buffer& buffer);
/// Fades the first and last `fadeSec` in and out, so the clip starts and ends at rest.
void FadeEdges(Buffer& buffer, double fadeSec);
/// Blends the last `overlapSec` into the start and drops them, so the clip loops without a seam.
void CloseLoop(Buffer& buffer, double overlapSec);
/// Scales the buffer so its loudest sample is `peak`.
void Normalise(Buffer& buffer, float peak);

}  // namespace sounds::synth
