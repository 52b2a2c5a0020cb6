// The one-shot and looping effects of every level.
#include <algorithm>
#include <cmath>

#include "sounds/Recipes.h"

namespace sounds::recipes {

using namespace synth;

namespace {

/// A buffer of `seconds` whose sample at time t is fn(t).
template <typename Fn>
Buffer Render(double seconds, Fn&& fn) {
    Buffer buffer(SamplesIn(seconds));
    for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<float>(fn(static_cast<double>(i) / kSampleRateHz));
    return buffer;
}

/// A bell-like note: a fundamental and two soft partials, struck at `startSec`.
double Bell(double t, double startSec, double hz, double decaySec) {
    return Ping(t, startSec, hz, decaySec) + 0.35 * Ping(t, startSec, hz * 2, decaySec * 0.6) +
           0.12 * Ping(t, startSec, hz * 3.01, decaySec * 0.35);
}

/// Air rushing by: noise through a band swept from `fromHz` to `toHz`, swelling and dying over `lengthSec`.
double Whoosh(Noise& noise, BandPass& band, double t, double lengthSec, double fromHz, double toHz, double q) {
    const double along = std::min(t / lengthSec, 1.0);
    return band.Step(noise.Next(), fromHz + (toHz - fromHz) * along, q) * std::sin(along * kTwoPi * 0.5);
}

}  // namespace

Buffer Click() {
    // A tick of a plastic key: a short high ping over a breath of noise.
    Noise noise(101);
    LowPass body;
    return Render(0.05, [&](double t) {
        double tick = Ping(t, 0, 2100, 0.008) + 0.5 * Ping(t, 0, 3400, 0.004);
        double breath = body.Step(noise.Next(), 5000) * Strike(t, 0, 0.0005, 0.005);
        return 0.7 * tick + 0.5 * breath;
    });
}

Buffer WinStinger() {
    // A major arpeggio rising to a held chord.
    const double notes[] = {3, 7, 10, 15};  // C E G C above A4's octave
    return Render(1.6, [&](double t) {
        double sum = 0;
        for (int i = 0; i < 4; ++i) sum += Bell(t, 0.11 * i, NoteHz(notes[i]), i == 3 ? 0.6 : 0.3);
        sum += 0.6 * (Bell(t, 0.44, NoteHz(3), 0.7) + Bell(t, 0.44, NoteHz(7), 0.7));
        return sum;
    });
}

Buffer LoseStinger() {
    // Three falling notes and a long sagging one, on a soft reed (a filtered saw with vibrato).
    const double notes[] = {-2, -3, -4, -5};
    const double starts[] = {0, 0.28, 0.56, 0.84};
    LowPass tone;
    double phase = 0;
    return Render(1.9, [&](double t) {
        int n = 0;
        while (n < 3 && t >= starts[n + 1]) ++n;
        double local = t - starts[n];
        double hz = NoteHz(notes[n] - 12);
        if (n == 3) hz *= std::exp2(-local * 0.08) * (1 + 0.012 * std::sin(kTwoPi * 5.5 * local));
        phase += hz / kSampleRateHz;
        double saw = 2 * (phase - std::floor(phase)) - 1;
        double length = n == 3 ? 1.0 : 0.26;
        double envelope = std::min(1.0, local / 0.02) * std::clamp((length - local) / 0.06, 0.0, 1.0);
        return tone.Step(static_cast<float>(saw), 1400) * envelope;
    });
}

Buffer DollSong() {
    // Ten syllables of a music box, the last two held, then a breath before the doll turns.
    struct Note {
        int semitone;
        double startSec, lengthSec;
    };
    static constexpr Note kTune[] = {
        {3, 0.00, 0.40}, {3, 0.40, 0.40}, {8, 0.80, 0.40}, {8, 1.20, 0.40}, {10, 1.60, 0.40},
        {8, 2.00, 0.40}, {5, 2.40, 0.40}, {3, 2.80, 0.40}, {5, 3.20, 0.60}, {3, 3.80, 0.90},
    };
    return Render(5.0, [](double t) {
        double sample = 0;
        for (const Note& note : kTune) {
            double local = t - note.startSec;
            if (local < 0 || local >= note.lengthSec + 0.25) continue;
            double hz = NoteHz(note.semitone);
            // A quick attack, an exponential decay, a little of the octave above; faded out at the note's end.
            double envelope = std::min(1.0, local / 0.01) * std::exp(-3.5 * local) *
                              std::clamp((note.lengthSec + 0.25 - local) / 0.03, 0.0, 1.0);
            sample += 0.35 * envelope * (std::sin(kTwoPi * hz * local) + 0.3 * std::sin(kTwoPi * 2 * hz * local));
        }
        return sample;
    });
}

Buffer Gunshot() {
    // A crack of noise, a low boom under it and a tail that dies in the distance.
    Noise noise(22222);
    LowPass boom, tail;
    return Render(0.6, [&](double t) {
        float white = noise.Next();
        double crack = white * Strike(t, 0, 0.0008, 0.012);
        double body = boom.Step(white, 300) * 4 * Strike(t, 0, 0.002, 0.08);
        double echo = tail.Step(white, 1200) * 1.5 * Strike(t, 0.03, 0.02, 0.18);
        return crack + body + echo;
    });
}

Buffer Crack() {
    // The snap of a sliver of candy: a burst of noise over a faint high click.
    Noise noise(12345);
    BandPass snap;
    return Render(0.07, [&](double t) {
        double burst = snap.Step(noise.Next(), 2600, 1.5) * Strike(t, 0, 0.001, 0.012);
        return burst + 0.4 * Ping(t, 0, 3200, 0.01);
    });
}

Buffer CandyBreak() {
    // The whole disc giving way: a run of snaps, thickening, over a dull crunch.
    Noise noise(777), timing(778);
    BandPass snap;
    LowPass crunch;
    double snapsAt[14];
    for (int i = 0; i < 14; ++i) snapsAt[i] = 0.02 + 0.3 * std::pow(timing.Unit(), 1.6);
    return Render(0.6, [&](double t) {
        float white = noise.Next();
        double sum = crunch.Step(white, 600) * 2.5 * Strike(t, 0, 0.004, 0.12);
        double snaps = 0;
        for (double at : snapsAt) snaps += Strike(t, at, 0.0005, 0.008);
        return sum + snap.Step(white, 2200, 2) * std::min(snaps, 1.5);
    });
}

Buffer NeedleScrape() {
    // A needle dragging on sugar: high, narrow noise that stutters as the point catches.
    Noise noise(4242);
    BandPass grit;
    Buffer buffer = Render(1.2 + 0.1, [&](double t) {
        double stutter = 0.55 + 0.45 * std::sin(kTwoPi * 23 * t) * std::sin(kTwoPi * 3.1 * t);
        return grit.Step(noise.Next(), 3800 + 600 * std::sin(kTwoPi * 1.7 * t), 4) * stutter;
    });
    CloseLoop(buffer, 0.1);
    return buffer;
}

Buffer RopeStrain() {
    // A taut rope: low rumbling fibre noise with a slow swell.
    Noise noise(5151);
    BandPass fibre;
    LowPass rumble;
    Buffer buffer = Render(1.6 + 0.2, [&](double t) {
        float white = noise.Next();
        double swell = 0.7 + 0.3 * std::sin(kTwoPi * 0.9 * t);
        return (fibre.Step(white, 380 + 40 * std::sin(kTwoPi * 0.6 * t), 6) + 0.6 * rumble.Step(white, 120)) * swell;
    });
    CloseLoop(buffer, 0.2);
    return buffer;
}

Buffer RopeCreak() {
    // Fibres grinding: a rough tone whose pulses slow down and drop in pitch.
    Noise noise(6262);
    BandPass wood;
    double phase = 0;
    return Render(0.45, [&](double t) {
        double pulsesPerSec = 55 - 40 * t;
        phase += pulsesPerSec / kSampleRateHz;
        double pulse = std::exp(-40 * (phase - std::floor(phase)));
        double envelope = Strike(t, 0, 0.03, 0.25);
        return wood.Step(static_cast<float>(pulse + 0.3 * noise.Next()), 700 - 200 * t, 5) * envelope;
    });
}

Buffer TeamCheer() {
    // A crowd's shout: many voices, each a band of noise on a vowel that swells and fades.
    constexpr int kVoices = 8;
    Noise noise(9090), pick(9091);
    BandPass formants[kVoices];
    double centre[kVoices], onset[kVoices], wobble[kVoices];
    for (int v = 0; v < kVoices; ++v) {
        centre[v] = 500 + 700 * pick.Unit();
        onset[v] = 0.1 * pick.Unit();
        wobble[v] = 3 + 4 * pick.Unit();
    }
    return Render(1.8, [&](double t) {
        double sum = 0;
        float white = noise.Next();
        for (int v = 0; v < kVoices; ++v) {
            double local = t - onset[v];
            if (local < 0) continue;
            double envelope = std::min(1.0, local / 0.15) * std::exp(-std::max(local - 0.4, 0.0) / 0.45);
            double hz = centre[v] * (1 + 0.08 * std::sin(kTwoPi * wobble[v] * local));
            sum += formants[v].Step(white, hz, 8) * envelope;
        }
        return sum;
    });
}

Buffer MarbleClack() {
    // Glass on glass: two hard, inharmonic pings.
    return Render(0.12, [](double t) {
        return Ping(t, 0, 3150, 0.012) + 0.7 * Ping(t, 0, 5230, 0.007) + 0.5 * Ping(t, 0.012, 3900, 0.01);
    });
}

Buffer MarbleRoll() {
    // Marbles rolling in a hand: a low rumble with a patter of tiny clicks.
    Noise noise(3030), ticks(3031);
    LowPass rumble;
    double nextTickSec = 0, lastTickSec = -1;
    Buffer buffer = Render(1.0 + 0.1, [&](double t) {
        if (t >= nextTickSec) {
            lastTickSec = t;
            nextTickSec = t + 0.02 + 0.06 * ticks.Unit();
        }
        double tick = Ping(t, lastTickSec, 2800, 0.004);
        return 1.5 * rumble.Step(noise.Next(), 250) + 0.35 * tick;
    });
    CloseLoop(buffer, 0.1);
    return buffer;
}

Buffer HandOpen() {
    // A soft whoosh: noise swept upward through a band.
    Noise noise(8080);
    BandPass sweep;
    return Render(0.35, [&](double t) { return Whoosh(noise, sweep, t, 0.35, 500, 3000, 2); });
}

Buffer GlassCrack() {
    // Glass giving under a weight: sharp ticks running quickly together.
    Noise noise(1111);
    BandPass bright;
    const double ticksAt[] = {0, 0.035, 0.06, 0.08, 0.095, 0.11, 0.12};
    return Render(0.25, [&](double t) {
        double sum = 0;
        for (double at : ticksAt) sum += Strike(t, at, 0.0003, 0.004);
        return bright.Step(noise.Next(), 4500, 2) * sum + 0.3 * Ping(t, 0, 4200, 0.05);
    });
}

Buffer GlassShatter() {
    // A pane bursting: a wash of bright noise and many shards ringing as they fall.
    constexpr int kShards = 18;
    Noise noise(2222), pick(2223);
    BandPass wash;
    double shardHz[kShards], shardAt[kShards];
    for (int i = 0; i < kShards; ++i) {
        shardHz[i] = 2500 + 5000 * pick.Unit();
        shardAt[i] = 0.5 * std::pow(pick.Unit(), 1.5);
    }
    return Render(1.1, [&](double t) {
        double sum = wash.Step(noise.Next(), 5000, 0.9) * Strike(t, 0, 0.001, 0.1);
        for (int i = 0; i < kShards; ++i) sum += 0.25 * Ping(t, shardAt[i], shardHz[i], 0.06);
        return sum;
    });
}

Buffer Jump() {
    // Pushing off: a rising whoosh and a short grunt of effort.
    Noise noise(4444);
    BandPass air;
    return Render(0.3, [&](double t) {
        double whoosh = Whoosh(noise, air, t, 0.3, 600, 3000, 1.5);
        double effort = std::sin(kTwoPi * (180 + 120 * t) * t) * Strike(t, 0, 0.01, 0.05);
        return whoosh + 0.3 * effort;
    });
}

namespace {

/// A body hitting something: a low tone falling from `hz` under a slap of noise through a
/// low-pass at `slapHz`; `top(t)` adds what makes it this blow.
template <typename Top>
Buffer Thump(std::uint32_t seed, double hz, double fallHzPerSec, double slapHz, double slapLevel, Top&& top) {
    Noise noise(seed);
    LowPass slap;
    return Render(0.25, [&](double t) {
        double body = std::sin(kTwoPi * (hz - fallHzPerSec * t) * t) * Strike(t, 0, 0.001, 0.055);
        double hit = slap.Step(noise.Next(), slapHz) * Strike(t, 0, 0.0005, 0.018);
        return body + slapLevel * hit + top(t);
    });
}

/// Two bubbly pops, each a sine swept an octave (up when `octaves` is positive), the second a
/// fifth further along: a gain sounds like it climbs, a loss like it sinks.
Buffer GatePop(double startHz, double octaves) {
    double phase = 0;
    return Render(0.3, [&](double t) {
        const bool second = t >= 0.09;
        const double local = second ? t - 0.09 : t;
        const double from = startHz * (second ? std::exp2(octaves * 7 / 12) : 1);
        const double hz = from * std::exp2(octaves * std::min(local / 0.05, 1.0));
        phase += hz / kSampleRateHz;
        return std::sin(kTwoPi * phase) * Strike(local, 0, 0.002, 0.05) * (second ? 1.0 : 0.8);
    });
}

}  // namespace

Buffer GatePopUp() { return GatePop(520, 1); }

Buffer GatePopDown() { return GatePop(780, -1); }

Buffer CountTick() {
    // A tiny tick for each one the count moves.
    return Render(0.04, [](double t) { return Ping(t, 0, 1500, 0.006) + 0.4 * Ping(t, 0, 3000, 0.003); });
}

Buffer Land() {
    // Feet on glass: a low thud with a bright tap on top.
    return Thump(5555, 110, 120, 900, 1.2, [](double t) { return 0.15 * Ping(t, 0, 3600, 0.02); });
}

Buffer Punch() {
    // A blow: a low thump and a hard slap.
    return Thump(6666, 140, 200, 2500, 1.5, [](double) { return 0.0; });
}

}  // namespace sounds::recipes
