// The generator's own synthesiser: mono waves of doubles at 44.1 kHz, built
// from oscillators, noise, envelopes and filters, written as 16-bit PCM.
#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

#include "assets/gen_kit.h"

namespace qf::gen {

constexpr int kRate = 44100;
using Wave = std::vector<double>;

int Frames(double seconds);
Wave Blank(double seconds);
// Adds src into dst from `at` seconds on, scaled by gain; dst grows as needed.
void Add(Wave& dst, const Wave& src, double at, double gain = 1);
void Scale(Wave& w, double gain);
Wave Reversed(Wave w);

enum class Shape { Sine, Saw, Square, Triangle };
// An oscillator gliding exponentially from f0 to f1 (0: no glide), with vibrato
// of the given rate and depth (a fraction of the frequency).
Wave Tone(double seconds, Shape shape, double f0, double f1 = 0, double vibratoHz = 0, double vibratoDepth = 0);
Wave Noise(double seconds, Rng& rng);

// Envelopes, in place. Decay: a linear attack, then exp(-t / tau).
void Decay(Wave& w, double attack, double tau);
void Adsr(Wave& w, double attack, double decay, double sustain, double release);
// Amplitude rising exponentially to the end (a reversed decay).
void Swell(Wave& w, double tau);
void FadeEdges(Wave& w, double in, double out);
void Tremolo(Wave& w, double hz, double depth);

// Filters, in place. The sweeps glide exponentially from f0 to f1.
void LowPass(Wave& w, double hz);
void HighPass(Wave& w, double hz);
void LowPassSweep(Wave& w, double f0, double f1, double q = 0.7);
void BandPass(Wave& w, double f0, double f1, double q);
// The sum of band-passes at the given centres (a vowel-like colour).
void Formants(Wave& w, std::initializer_list<double> centres, double q);

// Instruments.
Wave FmBell(double seconds, double freq, double ratio, double index, double tau);
Wave Pluck(double seconds, double freq, Rng& rng, double brightness);
Wave Thump(double seconds, double fHigh, double fLow, double tau);
Wave Crackle(double seconds, double perSecond, Rng& rng);
// A drum: heavier (0 to 1) is lower, longer and louder in the body.
Wave Drum(Rng& rng, double weight);

void Drive(Wave& w, double amount);
void Echo(Wave& w, double delay, double feedback, double mix);
void Reverb(Wave& w, double room, double mix);
void Normalise(Wave& w, double peak);
double Peak(const Wave& w);

void WriteWav(const QString& path, const Wave& left, const Wave* right = nullptr);

}  // namespace qf::gen
