// Every sound effect: one per active skill, the click, the silence refusal,
// the three normal attacks and the six passive attacks.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "assets/gen_parts.h"
#include "assets/synth.h"
#include "rules/asset_names.h"

namespace qf::gen {
namespace {

// Effects share one loudness (RMS about -15 dBFS) and peak at most at -1 dBFS;
// the music stays well below them.
constexpr double kEffectPeak = 0.89;
constexpr double kEffectRms = 0.178;

double Note(double semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// --- Building blocks -------------------------------------------------------

Wave Hit(Rng& rng, double weight) {
  Wave w = Thump(0.25 + 0.2 * weight, 150 + 40 * weight, 42, 0.06 + 0.06 * weight);
  Wave crack = Noise(0.05, rng);
  LowPass(crack, 2500 + 1500 * (1 - weight));
  Decay(crack, 0.001, 0.012);
  Add(w, crack, 0, 0.8);
  return w;
}

Wave Swish(Rng& rng, double length, double f0, double f1) {
  Wave w = Noise(length, rng);
  BandPass(w, f0, f1, 1.6);
  for (std::size_t i = 0; i < w.size(); ++i) w[i] *= std::pow(std::sin(M_PI * i / w.size()), 1.5);
  return w;
}

Wave Ring(double freq, double length, double tau) {
  Wave w = FmBell(length, freq, 2.76, 1.2, tau);
  Add(w, FmBell(length, freq * 1.51, 3.1, 0.6, tau * 0.6), 0, 0.4);
  return w;
}

Wave Chime(double freq, double length) { return FmBell(length, freq, 3.5, 1.8, length * 0.35); }

Wave Shimmer(Rng& rng, double length, double base, int count) {
  Wave w = Blank(length);
  static constexpr double kSteps[] = {0, 3, 5, 7, 10, 12, 15, 17, 19, 24};
  for (int k = 0; k < count; ++k) {
    const double f = base * std::pow(2.0, kSteps[rng.Below(10)] / 12.0);
    Add(w, FmBell(0.35, f, 2.0, 0.7, 0.1), rng.Range(0, length - 0.35), rng.Range(0.2, 0.5));
  }
  return w;
}

Wave Rumble(Rng& rng, double length, double hz, double tau) {
  Wave w = Noise(length, rng);
  LowPass(w, hz);
  LowPass(w, hz);
  Decay(w, 0.01, tau);
  Normalise(w, 1);
  return w;
}

Wave HighNoise(Rng& rng, double length, double hz, double tau) {
  Wave w = Noise(length, rng);
  HighPass(w, hz);
  Decay(w, 0.002, tau);
  return w;
}

Wave Roar(Rng& rng, double length, double f0, double formantFrom, double formantTo) {
  Wave w = Tone(length, Shape::Saw, f0, f0 * 0.8, 7, 0.03);
  Wave breath = Noise(length, rng);
  LowPass(breath, 1800);
  Add(w, breath, 0, 0.35);
  Wave colour = w;
  BandPass(colour, formantFrom, formantTo, 3);
  Wave second = w;
  BandPass(second, formantFrom * 1.9, formantTo * 1.7, 4);
  for (std::size_t i = 0; i < w.size(); ++i) w[i] = colour[i] + 0.6 * second[i];
  Drive(w, 2.0);
  Adsr(w, 0.06, 0.2, 0.7, length * 0.45);
  return w;
}

Wave Bubbles(Rng& rng, double length, int count, double lo, double hi) {
  Wave w = Blank(length);
  for (int k = 0; k < count; ++k) {
    const double f = rng.Range(lo, hi);
    Wave b = Tone(rng.Range(0.03, 0.07), Shape::Sine, f, f * rng.Range(1.6, 2.4));
    Decay(b, 0.003, 0.02);
    Add(w, b, rng.Range(0, length - 0.08), rng.Range(0.3, 0.8));
  }
  return w;
}

// A blade striking at its first instant, then its follow-through.
Wave Slash(Rng& rng, double weight, double ringHz = 2400) {
  Wave w = HighNoise(rng, 0.12, 3500, 0.03);
  Add(w, Ring(ringHz + 300 * rng.Next(), 0.3, 0.07), 0, 0.35);
  Add(w, Hit(rng, weight), 0, 0.5 + 0.3 * weight);
  Add(w, Swish(rng, 0.16, 5000, 900), 0.01, 0.7);
  return w;
}

Wave Chord(double length, Shape shape, std::initializer_list<double> freqs, double cutoff) {
  Wave w = Blank(length);
  for (const double f : freqs) Add(w, Tone(length, shape, f, 0, 5, 0.004), 0, 1.0 / freqs.size());
  LowPass(w, cutoff);
  return w;
}

// --- The skills ------------------------------------------------------------

Wave SkillRecipe(int id, Rng& rng) {
  switch (id) {
    case 1: {  // 洗礼: a rising bell arpeggio and a shimmer
      Wave w = Blank(1.0);
      const double steps[] = {3, 7, 10, 15, 19};
      for (int k = 0; k < 5; ++k) Add(w, Ring(Note(steps[k]) * 2, 0.6, 0.25), 0.07 * k, 0.5);
      Add(w, Shimmer(rng, 0.7, 2600, 14), 0.25, 0.35);
      Reverb(w, 0.82, 0.4);
      return w;
    }
    case 2: {  // 雷击: a crack, crackle and a rumble
      Wave w = HighNoise(rng, 0.2, 1800, 0.03);
      Add(w, Crackle(0.45, 120, rng), 0.02, 0.6);
      Add(w, Rumble(rng, 0.95, 180, 0.3), 0.04, 0.9);
      Add(w, Thump(0.4, 90, 35, 0.15), 0.02, 0.7);
      return w;
    }
    case 3: {  // 月光: a shimmering chord, a thump and a stun "ting"
      Wave w = Chord(0.9, Shape::Triangle, {Note(7), Note(14), Note(19)}, 4000);
      Adsr(w, 0.12, 0.3, 0.4, 0.3);
      Add(w, Shimmer(rng, 0.5, 1800, 8), 0.0, 0.3);
      Add(w, Hit(rng, 0.6), 0.38, 0.8);
      Add(w, Ring(2637, 0.45, 0.15), 0.42, 0.45);
      Reverb(w, 0.8, 0.35);
      return w;
    }
    case 4: {  // 全领域静默: a whoosh into a hush and a muted gong
      Wave w = Swish(rng, 0.45, 300, 3000);
      Wave hush = Noise(0.6, rng);
      HighPass(hush, 2500);
      LowPass(hush, 7000);
      Adsr(hush, 0.05, 0.1, 0.6, 0.4);
      Add(w, hush, 0.35, 0.45);
      Wave gong = FmBell(0.65, 180, 1.41, 2.0, 0.35);
      LowPass(gong, 700);
      Add(w, gong, 0.38, 1.2);
      return w;
    }
    case 5: {  // 伤害加深: acid sizzle
      Wave w = Noise(0.8, rng);
      HighPass(w, 3500);
      for (std::size_t i = 0; i < w.size(); ++i)
        w[i] *= 0.4 + 0.6 * std::abs(std::sin(i * 0.0031) * std::sin(i * 0.00071));
      Adsr(w, 0.02, 0.2, 0.6, 0.4);
      Wave drip = Tone(0.6, Shape::Saw, 220, 110, 9, 0.05);
      LowPass(drip, 800);
      Decay(drip, 0.01, 0.25);
      Add(w, drip, 0, 0.5);
      Add(w, Bubbles(rng, 0.7, 10, 400, 900), 0.05, 0.4);
      return w;
    }
    case 6: {  // 化学狂暴: bubbling, then a roar
      Wave w = Bubbles(rng, 0.55, 30, 250, 800);
      Add(w, Roar(rng, 0.6, 110, 500, 900), 0.4, 0.9);
      return w;
    }
    case 7: {  // 幽灵船: a low horn with vibrato and a crash
      Wave w = Tone(0.95, Shape::Saw, 98, 92, 4.5, 0.012);
      Add(w, Tone(0.95, Shape::Saw, 147, 138, 4.5, 0.012), 0, 0.5);
      LowPass(w, 700);
      Adsr(w, 0.15, 0.2, 0.8, 0.3);
      Add(w, Hit(rng, 1.0), 0.75, 0.9);
      Add(w, Rumble(rng, 0.45, 600, 0.15), 0.75, 0.7);
      Reverb(w, 0.75, 0.3);
      return w;
    }
    case 8: {  // 巫术: a wobble and a frog's croak
      Wave w = Tone(0.4, Shape::Sine, 500, 300, 14, 0.25);
      Adsr(w, 0.02, 0.1, 0.7, 0.15);
      Wave croak = Tone(0.35, Shape::Square, 28, 22);
      Formants(croak, {450, 1100}, 5);
      Normalise(croak, 1);
      Adsr(croak, 0.02, 0.1, 0.8, 0.12);
      Add(w, croak, 0.38, 0.9);
      return w;
    }
    case 9: {  // 法力虚空: a reverse swell into a boom
      Wave w = Noise(0.6, rng);
      LowPassSweep(w, 300, 4000);
      Add(w, Tone(0.6, Shape::Sine, 200, 600), 0, 0.5);
      Swell(w, 0.14);
      Add(w, Thump(0.5, 80, 30, 0.2), 0.6, 1.0);
      Add(w, Rumble(rng, 0.4, 300, 0.15), 0.6, 0.6);
      return w;
    }
    case 10: {  // 激光: a laser sweep from 3 kHz down to 300 Hz
      Wave w = Tone(0.32, Shape::Square, 3000, 300);
      Add(w, Tone(0.32, Shape::Sine, 3030, 305), 0, 0.6);
      Decay(w, 0.005, 0.15);
      Echo(w, 0.07, 0.4, 0.5);
      w.resize(static_cast<std::size_t>(Frames(0.5)), 0.0);
      return w;
    }
    case 11: {  // 极寒之拥: ice crackle and glassy bells
      Wave w = Crackle(1.0, 60, rng);
      Decay(w, 0.01, 0.4);
      Add(w, FmBell(0.8, 1760, 2.76, 1.5, 0.25), 0.05, 0.5);
      Add(w, FmBell(0.8, 2637, 2.76, 1.2, 0.2), 0.2, 0.4);
      Add(w, FmBell(0.6, 3520, 2.76, 1.0, 0.15), 0.35, 0.3);
      Reverb(w, 0.85, 0.4);
      return w;
    }
    case 12: {  // 虚妄之诺: a reversed chime into a hollow chord
      Wave w = Reversed(Ring(Note(10) * 2, 0.5, 0.15));
      Wave chord = Chord(0.55, Shape::Sine, {Note(3), Note(10), Note(15)}, 6000);
      Adsr(chord, 0.02, 0.2, 0.5, 0.3);
      Add(w, chord, 0.48, 0.7);
      Reverb(w, 0.86, 0.5);
      return w;
    }
    case 13: {  // 死神镰刀: a deep whoosh and a bell toll
      Wave w = Swish(rng, 0.5, 150, 700);
      Add(w, FmBell(0.85, 110, 1.4, 3.0, 0.45), 0.35, 1.0);
      Add(w, FmBell(0.85, 220, 1.4, 1.0, 0.3), 0.35, 0.3);
      Reverb(w, 0.85, 0.35);
      return w;
    }
    case 14: {  // 自然之助: bird chirps and a soft chime
      Wave w = Blank(1.0);
      for (int k = 0; k < 6; ++k) {
        const double f = rng.Range(2600, 3800);
        Wave chirp = Tone(0.07, Shape::Sine, f, f * 1.4);
        Decay(chirp, 0.005, 0.03);
        Add(w, chirp, 0.05 + 0.09 * k + rng.Range(0, 0.03), 0.5);
      }
      Add(w, Chime(Note(15), 0.6), 0.4, 0.6);
      Add(w, Chime(Note(22), 0.5), 0.5, 0.4);
      Reverb(w, 0.8, 0.3);
      return w;
    }
    case 15: {  // 守护天使: a choir's "aah"
      Wave w = Blank(1.2);
      for (const double f : {Note(-12), Note(-8), Note(-5), Note(0)}) {
        Wave voice = Tone(1.2, Shape::Saw, f, 0, 5.2, 0.006);
        Add(w, voice, 0, 0.3);
      }
      Formants(w, {750, 1200, 2600}, 6);
      Adsr(w, 0.3, 0.3, 0.8, 0.45);
      Reverb(w, 0.88, 0.5);
      return w;
    }
    case 16: {  // 神之力量: a rising power sweep and a drum
      Wave w = Tone(0.6, Shape::Saw, 80, 320);
      Add(w, Tone(0.6, Shape::Saw, 81, 324), 0, 0.8);
      LowPassSweep(w, 300, 5000, 2);
      Swell(w, 0.25);
      Add(w, Drum(rng, 1.0), 0.58, 1.2);
      Add(w, Ring(660, 0.3, 0.1), 0.58, 0.3);
      return w;
    }
    case 17: {  // 剧毒新星: a bursting ring of bubbles
      Wave w = Bubbles(rng, 0.9, 40, 300, 1200);
      Wave burst = Noise(0.5, rng);
      BandPass(burst, 2000, 400, 1.2);
      Decay(burst, 0.005, 0.12);
      Add(w, burst, 0.05, 0.8);
      Wave gloom = Tone(0.9, Shape::Saw, 82, 70, 6, 0.02);
      LowPass(gloom, 400);
      Decay(gloom, 0.02, 0.35);
      Add(w, gloom, 0.05, 0.5);
      return w;
    }
    case 18: {  // 神灭斩: a fire whoosh and a heavy slash
      Wave w = Swish(rng, 0.5, 300, 2000);
      Add(w, Crackle(0.5, 80, rng), 0, 0.5);
      Add(w, Slash(rng, 1.0), 0.5, 1.0);
      Add(w, Rumble(rng, 0.5, 400, 0.2), 0.5, 0.6);
      return w;
    }
    case 19: {  // 回光返照: a swell and a chime
      Wave w = Chord(0.55, Shape::Triangle, {Note(0), Note(7), Note(12)}, 3000);
      Swell(w, 0.18);
      Add(w, Ring(Note(19), 0.5, 0.2), 0.5, 0.6);
      Add(w, Chime(Note(24), 0.45), 0.55, 0.3);
      Reverb(w, 0.82, 0.35);
      return w;
    }
    case 20: {  // 超声冲击波: a sine down-sweep and a boom
      Wave w = Tone(0.45, Shape::Sine, 1800, 120);
      Add(w, Tone(0.45, Shape::Sine, 3600, 240), 0, 0.3);
      Decay(w, 0.005, 0.25);
      Add(w, Thump(0.5, 90, 32, 0.18), 0.4, 1.0);
      Add(w, Rumble(rng, 0.45, 350, 0.12), 0.4, 0.5);
      return w;
    }
    case 21: {  // 冰晶爆轰: a shatter of glass
      Wave w = HighNoise(rng, 0.6, 4000, 0.1);
      for (int k = 0; k < 7; ++k) {
        Add(w, FmBell(0.5, rng.Range(2200, 5200), 2.41, 1.5, 0.1), rng.Range(0.0, 0.3), 0.25);
      }
      Add(w, Thump(0.3, 120, 50, 0.08), 0, 0.6);
      Reverb(w, 0.8, 0.3);
      w.resize(static_cast<std::size_t>(Frames(1.0)), 0.0);
      return w;
    }
    case 22: {  // 死亡一指: a dark chord stab and a crack
      Wave w = Chord(0.9, Shape::Saw, {Note(-33), Note(-30), Note(-26), Note(-21)}, 1400);
      Drive(w, 2.5);
      Adsr(w, 0.01, 0.3, 0.5, 0.4);
      Add(w, HighNoise(rng, 0.2, 2000, 0.025), 0.3, 0.9);
      Add(w, Thump(0.4, 100, 35, 0.15), 0.3, 0.8);
      Reverb(w, 0.8, 0.25);
      return w;
    }
    case 23: {  // 阳炎冲击: a fiery blast and a bright tone
      Wave w = Noise(0.8, rng);
      LowPassSweep(w, 4000, 300, 0.8);
      Decay(w, 0.01, 0.25);
      Add(w, Thump(0.4, 120, 40, 0.12), 0, 0.8);
      Wave bright = Chord(0.7, Shape::Sine, {880, 1320, 1760}, 8000);
      Decay(bright, 0.01, 0.25);
      Add(w, bright, 0.05, 0.5);
      return w;
    }
    case 24: {  // 引燃: an ignition "fwoosh" and crackle
      Wave w = Noise(0.5, rng);
      BandPass(w, 200, 1500, 0.9);
      Swell(w, 0.15);
      Wave body = Noise(0.4, rng);
      LowPassSweep(body, 1500, 400);
      Decay(body, 0.005, 0.15);
      Add(w, body, 0.5, 0.8);
      Add(w, Crackle(0.5, 90, rng), 0.4, 0.5);
      return w;
    }
    case 25: {  // 无光之盾: a low humming swell
      Wave w = Tone(0.9, Shape::Sine, 70);
      Add(w, Tone(0.9, Shape::Sine, 140), 0, 0.5);
      Add(w, Tone(0.9, Shape::Triangle, 210, 0, 3, 0.01), 0, 0.3);
      Tremolo(w, 7, 0.3);
      Adsr(w, 0.35, 0.2, 0.8, 0.3);
      Wave air = Noise(0.9, rng);
      LowPass(air, 500);
      Adsr(air, 0.4, 0.1, 0.6, 0.3);
      Add(w, air, 0, 0.4);
      return w;
    }
    case 26: {  // 黑暗契约: heartbeats over a drone
      Wave w = Tone(1.2, Shape::Saw, 55, 52);
      Add(w, Tone(1.2, Shape::Saw, 82.5, 78), 0, 0.5);
      LowPass(w, 350);
      Adsr(w, 0.2, 0.2, 0.6, 0.4);
      Scale(w, 0.5);
      for (const double t : {0.05, 0.25, 0.6, 0.8}) Add(w, Thump(0.3, 70, 40, 0.07), t, 1.0);
      return w;
    }
    case 27: {  // 海象神拳！: a heavy punch and a crunch
      Wave w = Hit(rng, 1.0);
      Add(w, Thump(0.5, 70, 30, 0.15), 0, 0.8);
      Wave crunch = Noise(0.15, rng);
      BandPass(crunch, 1200, 700, 1.5);
      Decay(crunch, 0.001, 0.04);
      Add(w, crunch, 0.01, 0.8);
      w.resize(static_cast<std::size_t>(Frames(0.6)), 0.0);
      return w;
    }
    case 28: {  // 强攻: a war shout and a drum
      Wave w = Roar(rng, 0.45, 180, 700, 1100);
      Add(w, Drum(rng, 0.8), 0.3, 1.0);
      Add(w, Drum(rng, 0.8), 0.45, 0.7);
      return w;
    }
    case 29: {  // 野蛮咆哮: a roar sweeping through its formants
      Wave w = Roar(rng, 1.0, 90, 350, 1000);
      Add(w, Rumble(rng, 0.8, 200, 0.3), 0.05, 0.4);
      return w;
    }
    case 30: {  // 无敌斩: nine slashes, one with each hit of the combo
      Wave w = Blank(3.6);
      for (int k = 0; k < 9; ++k) {
        Rng hitRng = Rng::For("30.wav slash " + std::to_string(k));
        // Each strike lands on its hit (1 + 420 × k ms after the cast), a little higher each time.
        Add(w, Slash(hitRng, k == 8 ? 1.0 : 0.55, 2000 + 90 * k), 0.001 + 0.42 * k, k == 8 ? 1.0 : 0.75);
      }
      w.resize(static_cast<std::size_t>(Frames(3.6)), 0.0);
      return w;
    }
    case 31: {  // 气运之末: a cleansing swoosh and a chime
      Wave w = Swish(rng, 0.5, 500, 6000);
      Add(w, Chime(Note(17), 0.55), 0.35, 0.6);
      Add(w, Chime(Note(24), 0.5), 0.42, 0.4);
      Reverb(w, 0.82, 0.35);
      return w;
    }
    case 32: {  // 查克拉魔法: a rising sparkle
      Wave w = Blank(0.8);
      const double steps[] = {0, 5, 7, 12, 17, 19, 24};
      for (int k = 0; k < 7; ++k) Add(w, FmBell(0.4, Note(steps[k] + 12), 2.0, 0.8, 0.12), 0.05 * k, 0.4);
      Add(w, Shimmer(rng, 0.5, 3000, 10), 0.25, 0.3);
      Reverb(w, 0.8, 0.4);
      return w;
    }
    case 33: {  // 激怒: a growl and a drum roll
      Wave w = Tone(0.8, Shape::Saw, 70, 60, 25, 0.05);
      LowPass(w, 600);
      Drive(w, 3);
      Adsr(w, 0.05, 0.2, 0.7, 0.3);
      Scale(w, 0.6);
      for (int k = 0; k < 8; ++k) Add(w, Drum(rng, 0.3 + 0.1 * k), 0.05 + 0.07 * k, 0.4 + 0.07 * k);
      return w;
    }
    case 34: {  // 液态火: a splash and crackle
      Wave w = Noise(0.5, rng);
      LowPassSweep(w, 5000, 500, 1.0);
      Decay(w, 0.005, 0.15);
      Add(w, Bubbles(rng, 0.6, 14, 300, 700), 0.1, 0.4);
      Add(w, Crackle(0.7, 70, rng), 0.15, 0.5);
      return w;
    }
    case 35: {  // 秘术异蛇: a hiss that slithers
      Wave w = Noise(0.9, rng);
      Wave slither = w;
      BandPass(slither, 2500, 5000, 4);
      for (std::size_t i = 0; i < w.size(); ++i) w[i] = slither[i] * (0.6 + 0.4 * std::sin(i * 2 * M_PI * 9 / kRate));
      Adsr(w, 0.08, 0.2, 0.7, 0.3);
      Wave hiss = HighNoise(rng, 0.9, 6000, 0.3);
      Add(w, hiss, 0, 0.3);
      return w;
    }
    case 36: {  // 时光倒流: a tape rewinding and a tick
      Wave w = Tone(0.75, Shape::Triangle, 300, 1400, 11, 0.08);
      Add(w, Reversed(Ring(Note(7) * 2, 0.75, 0.2)), 0, 0.5);
      Adsr(w, 0.05, 0.2, 0.6, 0.15);
      Wave tick = HighNoise(rng, 0.03, 3000, 0.004);
      Add(w, tick, 0.8, 0.9);
      Add(w, FmBell(0.15, 3000, 1.5, 1, 0.02), 0.8, 0.3);
      w.resize(static_cast<std::size_t>(Frames(1.0)), 0.0);
      return w;
    }
    case 37: {  // 秘法鹰隼: a whoosh and a hawk's screech
      Wave w = Swish(rng, 0.35, 400, 3000);
      Wave screech = Tone(0.45, Shape::Saw, 2400, 1500, 16, 0.02);
      BandPass(screech, 2600, 1800, 2);
      Adsr(screech, 0.03, 0.1, 0.6, 0.25);
      Add(w, screech, 0.3, 0.9);
      Echo(w, 0.12, 0.3, 0.3);
      return w;
    }
    case 38: {  // 巫毒恢复术: a low drum and two rising notes
      Wave w = Drum(rng, 0.5);
      Add(w, Chime(Note(10), 0.3), 0.06, 0.5);
      Add(w, Chime(Note(17), 0.3), 0.18, 0.5);
      w.resize(static_cast<std::size_t>(Frames(0.5)), 0.0);
      return w;
    }
    case 39: {  // 静态风暴: an electric buzz storm
      Wave w = Tone(1.2, Shape::Square, 60);
      Add(w, Tone(1.2, Shape::Saw, 120.5), 0, 0.5);
      LowPass(w, 2000);
      Tremolo(w, 13, 0.5);
      Adsr(w, 0.1, 0.2, 0.6, 0.4);
      Scale(w, 0.5);
      Add(w, Crackle(1.2, 150, rng), 0, 0.8);
      for (int k = 0; k < 5; ++k) Add(w, HighNoise(rng, 0.08, 1500, 0.02), rng.Range(0.05, 1.0), 0.7);
      return w;
    }
  }
  Fail(QStringLiteral("no sound for skill %1").arg(id));
}

// --- The named sounds ------------------------------------------------------

Wave ClickSound() {
  Wave w = Tone(0.04, Shape::Sine, 1800);
  Add(w, Tone(0.04, Shape::Sine, 3600), 0, 0.3);
  Decay(w, 0.001, 0.01);
  return w;
}

Wave SilenceSound() {  // a dull two-tone "denied"
  Wave w = Tone(0.13, Shape::Square, 220);
  Add(w, Tone(0.16, Shape::Square, 165), 0.14, 1.0);
  LowPass(w, 900);
  LowPass(w, 900);
  Adsr(w, 0.005, 0.05, 0.8, 0.04);
  w.resize(static_cast<std::size_t>(Frames(0.3)), 0.0);
  return w;
}

Wave NormalAttack(int variant, Rng& rng) {
  Wave w;
  switch (variant) {
    case 1:  // a punch
      w = Hit(rng, 0.5);
      break;
    case 2:  // a blade's swish and hit
      w = Swish(rng, 0.12, 800, 4000);
      Add(w, Hit(rng, 0.4), 0.1, 0.8);
      Add(w, Ring(2800, 0.2, 0.05), 0.1, 0.25);
      break;
    default: {  // a blunt blow
      w = Thump(0.3, 120, 38, 0.09);
      Wave knock = Noise(0.04, rng);
      BandPass(knock, 700, 500, 3);
      Decay(knock, 0.001, 0.01);
      Add(w, knock, 0, 1.5);
      break;
    }
  }
  w.resize(static_cast<std::size_t>(Frames(variant == 2 ? 0.36 : 0.3)), 0.0);
  return w;
}

Wave PassiveAttack(int passiveId, Rng& rng) {
  switch (passiveId) {
    case 12: {  // 时间锁定: tick-tock and a metallic clunk
      Wave w = HighNoise(rng, 0.03, 2500, 0.004);
      Add(w, FmBell(0.1, 2400, 1.5, 1, 0.02), 0, 0.4);
      Add(w, HighNoise(rng, 0.03, 1800, 0.004), 0.16, 1.0);
      Add(w, FmBell(0.1, 1800, 1.5, 1, 0.02), 0.16, 0.4);
      Add(w, FmBell(0.4, 330, 3.7, 3, 0.09), 0.32, 0.8);
      Add(w, Thump(0.25, 120, 60, 0.05), 0.32, 0.6);
      w.resize(static_cast<std::size_t>(Frames(0.6)), 0.0);
      return w;
    }
    case 25: {  // 巨力重击: a big impact and a stunned ringing
      Wave w = Hit(rng, 1.0);
      Add(w, Thump(0.5, 80, 30, 0.18), 0, 0.8);
      Add(w, Ring(1500, 0.55, 0.2), 0.05, 0.3);
      Add(w, Ring(1520, 0.5, 0.2), 0.1, 0.2);
      w.resize(static_cast<std::size_t>(Frames(0.62)), 0.0);
      return w;
    }
    case 29: {  // 智慧之刃: a swish and a sparkle
      Wave w = Swish(rng, 0.15, 900, 4500);
      Add(w, Hit(rng, 0.4), 0.12, 0.7);
      Add(w, Shimmer(rng, 0.35, 2800, 7), 0.12, 0.35);
      return w;
    }
    case 32: {  // 刀光剑影: a quick double slash
      Wave w = Slash(rng, 0.4);
      Add(w, Slash(rng, 0.5), 0.14, 0.9);
      w.resize(static_cast<std::size_t>(Frames(0.48)), 0.0);
      return w;
    }
    case 33: {  // 巨力挥舞: a wide whoosh and a heavy thump
      Wave w = Swish(rng, 0.25, 200, 1200);
      Add(w, Hit(rng, 1.0), 0.2, 1.0);
      w.resize(static_cast<std::size_t>(Frames(0.5)), 0.0);
      return w;
    }
    case 35: {  // 强化图腾: a drum and the strengthened hit
      Wave w = Drum(rng, 0.9);
      Add(w, Hit(rng, 0.8), 0.12, 1.0);
      Add(w, Ring(520, 0.3, 0.1), 0.12, 0.25);
      w.resize(static_cast<std::size_t>(Frames(0.5)), 0.0);
      return w;
    }
  }
  Fail(QStringLiteral("no sound for passive %1").arg(passiveId));
}

void Save(Wave w, std::string_view name) {
  double energy = 0;
  for (const double x : w) energy += x * x;
  const double rms = std::sqrt(energy / static_cast<double>(w.size()));
  Scale(w, std::min(kEffectPeak / Peak(w), kEffectRms / rms));
  FadeEdges(w, 0.002, 0.012);
  WriteWav(OutputPath(std::string(kSoundFolder) + "/" + std::string(name)), w);
}

}  // namespace

void MakeEffects() {
  for (int id = 1; id < kSkillIds; ++id) {  // an id without a recipe fails the generator, and so the build
    const std::string name = SkillSound(id);
    Rng rng = Rng::For(name);
    Save(SkillRecipe(id, rng), name);
  }
  Save(ClickSound(), kClickSound);
  Save(SilenceSound(), kSilenceSound);
  for (int k = 0; k < 3; ++k) {
    Rng rng = Rng::For(kNormalAttackSounds[k]);
    Save(NormalAttack(k + 1, rng), kNormalAttackSounds[k]);
  }
  for (const PassiveSound& s : kPassiveAttackSounds) {
    Rng rng = Rng::For(s.file);
    Save(PassiveAttack(s.passiveId, rng), s.file);
  }
}

}  // namespace qf::gen
