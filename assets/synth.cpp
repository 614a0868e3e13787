/*
 * Builds sound as plain vectors of double samples at kRate and writes the result out as a 16-bit
 * WAV. Generators return a new wave, while envelopes, filters and effects mostly rework one in
 * place, so order matters: a filter or Reverb also colours whatever was added before it. Echo and
 * Reverb keep the wave's length, so a tail that needs room must have it beforehand. Generators
 * given an Rng draw from it in sequence, so reordering calls changes the sound. Samples may pass
 * ±1 along the way and are clipped only in WriteWav.
 */
#include "assets/synth.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace qf::gen {

int Frames(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
// The length must not be negative, as the cast would turn it into a huge size.
Wave Blank(double seconds) { return Wave(static_cast<std::size_t>(Frames(seconds)), 0.0); }

// Mixes and never truncates: 0.3 s added at 0.45 to a 0.5 s wave leaves 0.75 s. A negative start
// counts as 0. src must not be dst itself, because the resize would change it during the loop.
void Add(Wave& dst, const Wave& src, double at, double gain) {
  const std::size_t start = static_cast<std::size_t>(std::max(0, Frames(at)));
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0);
  for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * gain;
}

void Scale(Wave& w, double gain) {
  for (double& s : w) s *= gain;
}

Wave Reversed(Wave w) {
  std::reverse(w.begin(), w.end());
  return w;
}

namespace {

// Moves by equal ratios, as pitch is heard: 3000 to 300 Hz passes about 949 Hz halfway. An f1 of 0
// or less means a steady f0.
double Glide(double f0, double f1, double t) { return f1 <= 0 ? f0 : f0 * std::pow(f1 / f0, t); }

double ShapeAt(Shape shape, double phase) {  // phase in [0, 1)
  switch (shape) {
    case Shape::Sine: return std::sin(2 * M_PI * phase);
    case Shape::Saw: return 2 * phase - 1;
    case Shape::Square: return phase < 0.5 ? 1 : -1;
    case Shape::Triangle: return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
  }
  return 0;
}

// Staying below half the sample rate keeps the tangent in Svf finite and positive.
double Clamp(double hz) { return std::clamp(hz, 10.0, kRate * 0.45); }

}  // namespace

Wave Tone(double seconds, Shape shape, double f0, double f1, double vibratoHz, double vibratoDepth) {
  Wave w = Blank(seconds);
  double phase = 0;
  const double n = static_cast<double>(std::max<std::size_t>(1, w.size()));
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = i / static_cast<double>(kRate);
    double f = Glide(f0, f1, i / n);
    if (vibratoHz > 0) f *= 1 + vibratoDepth * std::sin(2 * M_PI * vibratoHz * t);
    w[i] = ShapeAt(shape, phase);
    // Phase is accumulated rather than computed from f * t, so a changing frequency bends the wave
    // without jumps.
    phase += f / kRate;
    phase -= std::floor(phase);
  }
  // Softens the hard edges of these two shapes; a 220 Hz tone is cut at 2640 Hz.
  if (shape == Shape::Saw || shape == Shape::Square) LowPass(w, std::min(12000.0, std::max(f0, f1) * 12));
  return w;
}

Wave Noise(double seconds, Rng& rng) {
  Wave w = Blank(seconds);
  for (double& s : w) s = rng.Signed();
  return w;
}

// The fall starts only once the linear attack is over, then drops to about 37% every tau seconds.
// The attack lasts at least one sample, so the first sample is always 0.
void Decay(Wave& w, double attack, double tau) {
  const std::size_t a = static_cast<std::size_t>(std::max(1, Frames(attack)));
  const double step = std::exp(-1.0 / (tau * kRate));
  double g = 1;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (i < a) {
      w[i] *= static_cast<double>(i) / static_cast<double>(a);
    } else {
      w[i] *= g;
      g *= step;
    }
  }
}

// The release is measured back from the wave's end and multiplies whatever stage is running. With
// 0.9 s and 0.12, 0.3, 0.4, 0.3, the gain reaches 0.4 at 0.42 s, holds until 0.6 s and fades out
// by 0.9 s.
void Adsr(Wave& w, double attack, double decay, double sustain, double release) {
  const double length = static_cast<double>(w.size()) / kRate;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double g;
    if (t < attack)
      g = t / attack;
    else if (t < attack + decay)
      g = 1 - (1 - sustain) * (t - attack) / decay;
    else
      g = sustain;
    if (t > length - release) g *= std::max(0.0, (length - t) / release);
    w[i] *= g;
  }
}

// A decay run backwards: 0.6 s with tau 0.14 starts near 0.014 and ends near full level, so the
// end is abrupt unless another sound covers it.
void Swell(Wave& w, double tau) {
  const double length = static_cast<double>(w.size()) / kRate;
  for (std::size_t i = 0; i < w.size(); ++i) w[i] *= std::exp(-(length - static_cast<double>(i) / kRate) / tau);
}

void FadeEdges(Wave& w, double in, double out) {
  // At least one sample each, which avoids dividing by zero and forces both end samples to 0.
  const int a = std::max(1, Frames(in)), b = std::max(1, Frames(out));
  const int n = static_cast<int>(w.size());
  for (int i = 0; i < std::min(a, n); ++i) w[i] *= static_cast<double>(i) / a;
  for (int i = 0; i < std::min(b, n); ++i) w[n - 1 - i] *= static_cast<double>(i) / b;
}

void Tremolo(Wave& w, double hz, double depth) {
  for (std::size_t i = 0; i < w.size(); ++i) {
    // The gain swings between 1 and 1 - depth, so 0.3 gives 1 down to 0.7.
    w[i] *= 1 - depth * 0.5 * (1 + std::sin(2 * M_PI * hz * i / kRate));
  }
}

// A gentle one-pole filter; running it twice steepens the cut.
void LowPass(Wave& w, double hz) {
  const double a = 1 - std::exp(-2 * M_PI * Clamp(hz) / kRate);
  double y = 0;
  for (double& s : w) s = y += a * (s - y);
}

void HighPass(Wave& w, double hz) {
  const double a = 1 - std::exp(-2 * M_PI * Clamp(hz) / kRate);
  double y = 0;
  for (double& s : w) {
    y += a * (s - y);
    // What remains after removing the low-passed signal is the high part.
    s -= y;
  }
}

namespace {

// A state-variable filter (topology-preserving form); mode 0 low-pass, 1 band-pass.
void Svf(Wave& w, double f0, double f1, double q, int mode) {
  // The filter's memory carries across coefficient updates, which keeps a sweep continuous.
  double ic1 = 0, ic2 = 0;
  const double k = 1 / q;
  const double n = static_cast<double>(std::max<std::size_t>(1, w.size()));
  double a1 = 0, a2 = 0, a3 = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (i % 16 == 0) {  // the coefficients follow the sweep every 16 samples
      const double g = std::tan(M_PI * Clamp(Glide(f0, f1, i / n)) / kRate);
      a1 = 1 / (1 + g * (g + k));
      a2 = g * a1;
      a3 = g * a2;
    }
    const double v3 = w[i] - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    // The band-pass output is about q times louder at its centre, so a narrower band also raises
    // the level there.
    w[i] = mode == 0 ? v2 : v1;
  }
}

}  // namespace

void LowPassSweep(Wave& w, double f0, double f1, double q) { Svf(w, f0, f1, q, 0); }
void BandPass(Wave& w, double f0, double f1, double q) { Svf(w, f0, f1, q, 1); }

void Formants(Wave& w, std::initializer_list<double> centres, double q) {
  Wave sum(w.size(), 0.0);
  double weight = 1;
  for (const double c : centres) {
    // Each band filters the untouched input, and the weights run 1, 0.6, 0.36, so the first centre
    // dominates.
    Wave band = w;
    BandPass(band, c, c, q);
    for (std::size_t i = 0; i < w.size(); ++i) sum[i] += band[i] * weight;
    weight *= 0.6;
  }
  w = std::move(sum);
}

Wave FmBell(double seconds, double freq, double ratio, double index, double tau) {
  Wave w = Blank(seconds);
  const double step = std::exp(-1.0 / (tau * kRate));
  double env = 1;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The envelope also scales the modulation, so the strike starts rich in overtones and fades
    // towards a pure sine.
    const double mod = index * env * std::sin(2 * M_PI * freq * ratio * t);
    w[i] = env * std::sin(2 * M_PI * freq * t + mod);
    env *= step;
  }
  FadeEdges(w, 0.001, 0.01);
  return w;
}

Wave Pluck(double seconds, double freq, Rng& rng, double brightness) {
  // One period is a whole number of samples, so high notes land slightly off pitch.
  const int period = std::max(2, static_cast<int>(std::lround(kRate / freq)));
  std::vector<double> line(static_cast<std::size_t>(period));
  for (double& s : line) s = rng.Signed();
  Wave burst(line.begin(), line.end());
  LowPass(burst, 1000 + brightness * 9000);
  line.assign(burst.begin(), burst.end());
  Wave w = Blank(seconds);
  std::size_t at = 0;
  double previous = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double current = line[at];
    // Averaging neighbours on every pass dulls the highs first, and 0.996 makes the whole string
    // die away.
    const double next = 0.5 * (current + previous) * 0.996;
    previous = current;
    line[at] = next;
    w[i] = current;
    if (++at == line.size()) at = 0;
  }
  return w;
}

Wave Thump(double seconds, double fHigh, double fLow, double tau) {
  Wave w = Blank(seconds);
  double phase = 0, env = 1, drop = 1;
  const double envStep = std::exp(-1.0 / (tau * kRate)), dropStep = std::exp(-1.0 / (0.04 * kRate));
  for (std::size_t i = 0; i < w.size(); ++i) {
    w[i] = std::sin(2 * M_PI * phase) * env;
    // The pitch falls towards fLow with a 40 ms constant: from 150 to 42 Hz it is near 82 Hz after
    // 40 ms.
    phase += (fLow + (fHigh - fLow) * drop) / kRate;
    phase -= std::floor(phase);
    env *= envStep;
    drop *= dropStep;
  }
  FadeEdges(w, 0.0005, 0.01);
  return w;
}

Wave Crackle(double seconds, double perSecond, Rng& rng) {
  Wave w = Blank(seconds);
  const double chance = perSecond / kRate;
  double tail = 0;
  for (double& s : w) {
    // perSecond is an average, since each sample has its own chance of a click. A new click
    // replaces the old tail, which falls below 1% in 64 samples.
    if (rng.Next() < chance) tail = rng.Range(0.3, 1.0) * (rng.Next() < 0.5 ? -1 : 1);
    s = tail * rng.Signed();
    tail *= 0.93;
  }
  HighPass(w, 1500);
  return w;
}

Wave Drum(Rng& rng, double weight) {
  Wave w = Thump(0.45 + 0.25 * weight, 100 + 25 * weight, 46, 0.12 + 0.12 * weight);
  Wave skin = Noise(0.08, rng);
  LowPass(skin, 800);
  Decay(skin, 0.001, 0.022);
  Add(w, skin, 0, 0.55);
  return w;
}

void Drive(Wave& w, double amount) {
  // Dividing by this keeps ±1 at ±1 while quiet parts rise: with amount 2, 0.1 becomes about 0.2.
  // The amount must not be 0.
  const double norm = std::tanh(amount);
  for (double& s : w) s = std::tanh(s * amount) / norm;
}

void Echo(Wave& w, double delay, double feedback, double mix) {
  const std::size_t d = static_cast<std::size_t>(Frames(delay));
  Wave wet(w.size(), 0.0);
  // The wet signal feeds itself, so feedback 0.4 and mix 0.5 give repeats at 0.5, 0.2 and 0.08.
  for (std::size_t i = d; i < w.size(); ++i) wet[i] = (w[i - d] + wet[i - d] * feedback);
  for (std::size_t i = 0; i < w.size(); ++i) w[i] += wet[i] * mix;
}

void Reverb(Wave& w, double room, double mix) {
  // Four damped combs in parallel, then two all-passes.
  static constexpr std::array<int, 4> kCombs = {1116, 1188, 1277, 1356};
  static constexpr std::array<int, 2> kAllPasses = {556, 441};
  Wave wet(w.size(), 0.0);
  for (const int length : kCombs) {
    std::vector<double> buffer(static_cast<std::size_t>(length), 0.0);
    std::size_t at = 0;
    double store = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
      const double out = buffer[at];
      // Smoothing inside the loop makes highs fade sooner. It passes the lows at full level, so
      // room must stay below 1 for the tail to die out.
      store = out * 0.7 + store * 0.3;
      buffer[at] = w[i] + store * room;
      wet[i] += out * 0.25;
      if (++at == buffer.size()) at = 0;
    }
  }
  for (const int length : kAllPasses) {
    std::vector<double> buffer(static_cast<std::size_t>(length), 0.0);
    std::size_t at = 0;
    for (double& s : wet) {
      const double delayed = buffer[at];
      const double out = delayed - s;
      buffer[at] = s + delayed * 0.5;
      s = out;
      if (++at == buffer.size()) at = 0;
    }
  }
  // Mix 0.4 keeps 0.8 of the dry sound and adds 0.4 of the wet.
  for (std::size_t i = 0; i < w.size(); ++i) w[i] = w[i] * (1 - mix * 0.5) + wet[i] * mix;
}

double Peak(const Wave& w) {
  double peak = 0;
  for (const double s : w) peak = std::max(peak, std::abs(s));
  return peak;
}

void Normalise(Wave& w, double peak) {
  const double p = Peak(w);
  // A silent wave is left alone, as it has no peak to divide by.
  if (p > 0) Scale(w, peak / p);
}

namespace {

// Low byte first, as WAV requires; masking also handles negatives, so -2 becomes fe ff.
void Put16(QByteArray& out, int v) {
  out.append(static_cast<char>(v & 0xff));
  out.append(static_cast<char>((v >> 8) & 0xff));
}
void Put32(QByteArray& out, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) out.append(static_cast<char>((v >> (8 * k)) & 0xff));
}
int Sample16(double s) { return static_cast<int>(std::lround(std::clamp(s, -1.0, 1.0) * 32767)); }

}  // namespace

// Without right the file is mono; otherwise the shorter channel is padded with silence.
void WriteWav(const QString& path, const Wave& left, const Wave* right) {
  const int channels = right ? 2 : 1;
  const std::size_t frames = right ? std::max(left.size(), right->size()) : left.size();
  const auto dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
  QByteArray out;
  out.reserve(44 + static_cast<qsizetype>(dataBytes));
  out.append("RIFF");
  // The RIFF size leaves out its own first 8 bytes: 44 of header minus 8, plus the data.
  Put32(out, 36 + dataBytes);
  out.append("WAVEfmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, channels);
  Put32(out, kRate);
  Put32(out, static_cast<std::uint32_t>(kRate * channels * 2));
  Put16(out, channels * 2);
  Put16(out, 16);
  out.append("data");
  Put32(out, dataBytes);
  for (std::size_t i = 0; i < frames; ++i) {
    Put16(out, Sample16(i < left.size() ? left[i] : 0));
    if (right) Put16(out, Sample16(i < right->size() ? (*right)[i] : 0));
  }
  QFile file(path);
  // A partial write counts as a failure too.
  if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
    Fail(QStringLiteral("cannot write %1").arg(path));
}

}  // namespace qf::gen
