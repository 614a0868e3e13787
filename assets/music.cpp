// The battle music, a loop of 32 bars, and the short cadence at a battle's end:
// a taiko, a plucked zither, a flute-like lead and a drone on the pentatonic
// scale of A, rendered in stereo and encoded to MP3 with lame.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assets/gen_parts.h"
#include "assets/synth.h"
#include "rules/asset_names.h"

namespace qf::gen {
namespace {

// The two pieces are assembled from timed notes. Small instrument functions return mono waves, and
// the pattern functions place them through Stereo::Put into a dry mix and, for the voices meant to
// ring, into a send that is reverberated and added back. Master sets the level, then MakeMusic
// writes a WAV and starts the encoder. Times are seconds derived from the beat: an eighth is about
// 0.214 s, a bar 1.714 s. One random generator runs through a piece, so reordering calls that draw
// from it changes the sound.
constexpr double kBeat = 60.0 / 140.0;
constexpr double kEighth = kBeat / 2;
constexpr double kBar = kBeat * 4;
constexpr int kBars = 32;
// The music plays at the same volume as the effects: it is mastered well below them.
constexpr double kMusicPeak = 0.32;

double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// The pentatonic ladder A C D E G from A1 upwards, as MIDI notes.
int Ladder(int index) {
  // Five rungs make an octave: index 7 gives 33 + 12 + 5 = 50, a D. The index must not be
  // negative, as the remainder would then fall outside the table.
  static constexpr int kSteps[] = {0, 3, 5, 7, 10};
  return 33 + 12 * (index / 5) + kSteps[index % 5];
}
// Inverse of Ladder, by search over the first 60 rungs: 57 gives 10. A note between rungs, such as
// 58, ends in Fail.
int LadderIndex(int midi) {
  for (int i = 0; i < 60; ++i) {
    if (Ladder(i) == midi) return i;
  }
  Fail(QStringLiteral("note %1 is not on the scale").arg(midi));
}

struct Stereo {
  Wave left, right;
  void Put(const Wave& w, double at, double gain, double pan) {  // pan -1 left .. 1 right
    // Equal-power panning: the squares of the two gains keep the same sum at any pan. The factor
    // √2 makes the centre neutral, as cos(π/4) · √2 = 1; pan -1 gives 1.41 left and 0 right.
    const double angle = (pan + 1) * M_PI / 4;
    Add(left, w, at, gain * std::cos(angle) * std::sqrt(2.0));
    Add(right, w, at, gain * std::sin(angle) * std::sqrt(2.0));
  }
  void Mix(const Stereo& other, double gain) {
    Add(left, other.left, 0, gain);
    Add(right, other.right, 0, gain);
  }
};

// "E5:3 D5:1 r:2 ..." — note names on the scale and lengths in eighths.
struct Event {
  int midi;  // -1: rest
  int eighths;
};
// Bar strokes are skipped and not checked against the lengths. A pitch letter must be a capital A
// to G, because it indexes kPitch directly; a note without a colon makes stoi throw.
std::vector<Event> Parse(const char* text) {
  std::vector<Event> events;
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    if (token == "|") continue;
    const auto colon = token.find(':');
    const int length = std::stoi(token.substr(colon + 1));
    if (token[0] == 'r') {
      events.push_back({-1, length});
      continue;
    }
    static constexpr int kPitch[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    // Octaves start at C, so E5 becomes 12 · 6 + 4 = 76 and A4 becomes 69.
    const int octave = std::stoi(token.substr(1, colon - 1));
    events.push_back({12 * (octave + 1) + kPitch[token[0] - 'A'], length});
  }
  return events;
}

// Chord roots, one per bar of the eight-bar cycle.
constexpr int kRoots[8] = {45, 43, 48, 40, 45, 43, 38, 40};  // A G C E A G D E (low octave)

// Eight bars of eight eighths, 64 in total, like kMelodyB and kIntro. Keep that sum: BattleLoop
// starts its sections at fixed bars, so a longer line would overlap the next and a shorter one
// leave a gap.
const char* const kMelodyA =
    "E5:3 D5:1 C5:2 A4:2 | G4:2 A4:1 C5:1 D5:4 | E5:2 G5:2 E5:1 D5:1 C5:2 | D5:3 C5:1 E5:4 | "
    "A5:3 G5:1 E5:2 D5:2 | E5:2 G5:1 E5:1 D5:2 C5:2 | D5:3 E5:1 D5:2 C5:1 A4:1 | E5:6 r:2";
const char* const kMelodyB =
    "A5:2 C6:2 D6:2 E6:2 | D6:3 C6:1 A5:2 G5:2 | G5:2 A5:1 C6:1 E6:4 | D6:2 C6:2 A5:2 G5:2 | "
    "E5:1 G5:1 A5:2 C6:2 A5:2 | G5:2 E5:2 D5:2 G5:2 | A5:3 G5:1 E5:2 D5:2 | E5:4 r:2 E5:1 G5:1";
const char* const kIntro = "r:32 A4:8 G4:8 C5:8 E5:6 r:2";

Wave Flute(double seconds, double freq, Rng& rng) {
  // The extra 0.12 s equals the release given to Adsr below, so a note fades out under the start
  // of the next one.
  const double length = seconds + 0.12;
  Wave w = Blank(length);
  double phase = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double scoop = 1 - 0.02 * std::exp(-t / 0.03);
    const double vibrato = 1 + 0.006 * std::min(1.0, t / 0.35) * std::sin(2 * M_PI * 5.5 * t);
    // The phase is summed per sample because the frequency moves; frequency times t would make the
    // vibrato's pitch swings grow with time.
    phase += freq * scoop * vibrato / kRate;
    w[i] = std::sin(2 * M_PI * phase) + 0.28 * std::sin(4 * M_PI * phase) + 0.12 * std::sin(6 * M_PI * phase);
  }
  Wave breath = Noise(length, rng);
  BandPass(breath, freq * 2, freq * 2, 3);
  Add(w, breath, 0, 0.25);
  Adsr(w, 0.04, 0.15, 0.8, 0.12);
  return w;
}

Wave Zither(double freq, Rng& rng) {
  Wave w = Pluck(1.0, freq, rng, 0.6);
  Decay(w, 0.001, 0.6);
  return w;
}

Wave Rim(Rng& rng) {
  Wave w = Noise(0.05, rng);
  BandPass(w, 1800, 1600, 4);
  Decay(w, 0.001, 0.01);
  Add(w, Tone(0.05, Shape::Sine, 900), 0, 0.15);
  Normalise(w, 1);
  return w;
}

Wave Shaker(Rng& rng) {
  Wave w = Noise(0.06, rng);
  HighPass(w, 6000);
  Decay(w, 0.004, 0.015);
  return w;
}

Wave Gong(double freq, double seconds) {
  Wave w = Blank(seconds);
  const double partials[] = {1, 1.47, 2.09, 2.56, 3.1};
  const double gains[] = {1, 0.6, 0.45, 0.3, 0.2};
  for (int k = 0; k < 5; ++k) {
    // The ratios are not whole multiples, hence the metallic clang. Higher partials get shorter
    // times: 1.35 down to 0.63 for a 3 s gong.
    Wave part = FmBell(seconds, freq * partials[k], 1.003, 0.3, seconds * (0.45 - 0.06 * k));
    Add(w, part, 0, gains[k]);
  }
  return w;
}

Wave Drone(double seconds, double freq) {
  Wave w = Tone(seconds, Shape::Saw, freq);
  Add(w, Tone(seconds, Shape::Sine, freq / 2), 0, 0.8);
  LowPass(w, 380);
  Adsr(w, 0.25, 0.3, 0.8, 0.3);
  return w;
}

void PlayLine(Stereo& mix, Stereo& send, const std::vector<Event>& line, double start, double gain, double pan,
              Rng& rng) {
  double t = start;
  for (const Event& e : line) {
    if (e.midi >= 0) {
      Wave note = Flute(e.eighths * kEighth, Midi(e.midi), rng);
      mix.Put(note, t, gain, pan);
      send.Put(note, t, gain * 0.5, pan);
    }
    t += e.eighths * kEighth;
  }
}

// One bar of the zither's arpeggio over its root.
void ZitherBar(Stereo& mix, Stereo& send, int root, double start, double gain, Rng& rng) {
  static constexpr int kPattern[8] = {0, 3, 5, 3, 6, 5, 3, 5};
  // The pattern counts rungs, not semitones, so the notes stay on the scale for any root that is
  // on it. Root 45 becomes 57, rung 10, and the bar plays 57 64 69 64 72 69 64 69.
  const int base = LadderIndex(root + 12);
  for (int k = 0; k < 8; ++k) {
    const Wave note = Zither(Midi(Ladder(base + kPattern[k])), rng);
    const double accent = k % 2 == 0 ? 1.0 : 0.75;
    mix.Put(note, start + k * kEighth + rng.Range(0, 0.006), gain * accent, -0.35);
    send.Put(note, start + k * kEighth, gain * 0.4 * accent, -0.35);
  }
}

// The rhythm thickens by eight-bar sections: two drum strokes a bar at first, a third stroke and
// the shaker from section 1, the rim from section 2.
void DrumBar(Stereo& mix, int bar, double start, Rng& rng) {
  const int inCycle = bar % 8;
  const int section = bar / 8;
  mix.Put(Drum(rng, 1.0), start, 0.6, 0);
  mix.Put(Drum(rng, 0.7), start + 2 * kBeat, 0.5, 0);
  if (section >= 1) mix.Put(Drum(rng, 0.4), start + 3.5 * kBeat, 0.3, 0.1);
  if (section >= 2) {
    for (int k = 0; k < 8; ++k) mix.Put(Rim(rng), start + k * kEighth, k % 2 ? 0.10 : 0.16, 0.3);
  }
  if (section >= 1) {
    for (int k = 0; k < 8; ++k) mix.Put(Shaker(rng), start + (k + 0.5) * kEighth, 0.12, 0.45);
  }
  if (inCycle == 7) {  // a fill into the next phrase
    for (int k = 0; k < 4; ++k)
      mix.Put(Drum(rng, 0.3 + 0.15 * k), start + 3 * kBeat + k * kBeat / 4, 0.25 + 0.1 * k, 0);
  }
}

Stereo BattleLoop() {
  Rng rng = Rng::For("Battle.mp3");
  Stereo mix, send;
  const double length = kBars * kBar;
  mix.left = Blank(length + 3);
  mix.right = Blank(length + 3);
  for (int bar = 0; bar < kBars; ++bar) {
    const double start = bar * kBar;
    const int root = kRoots[bar % 8];
    ZitherBar(mix, send, root, start, 0.28, rng);
    DrumBar(mix, bar, start, rng);
    // The extra 0.3 s equals the drone's release, so it fades out while the next bar's drone
    // swells in.
    Wave drone = Drone(kBar + 0.3, Midi(root - 12));
    mix.Put(drone, start, 0.22, 0.15);
  }
  PlayLine(mix, send, Parse(kIntro), 0, 0.28, 0.1, rng);
  PlayLine(mix, send, Parse(kMelodyA), 8 * kBar, 0.34, 0.1, rng);
  PlayLine(mix, send, Parse(kMelodyB), 16 * kBar, 0.34, 0.1, rng);
  PlayLine(mix, send, Parse(kMelodyA), 24 * kBar, 0.34, 0.1, rng);
  // The last round of the tune is doubled an octave down on the zither.
  double t = 24 * kBar;
  for (const Event& e : Parse(kMelodyA)) {
    if (e.midi >= 0) mix.Put(Zither(Midi(e.midi - 12), rng), t, 0.18, 0.4);
    t += e.eighths * kEighth;
  }
  const Wave gong = Gong(98, 3.0);
  mix.Put(gong, 16 * kBar, 0.25, -0.1);
  send.Put(gong, 16 * kBar, 0.2, -0.1);
  Reverb(send.left, 0.84, 1.0);
  Reverb(send.right, 0.86, 1.0);
  // The reverb must join the mix before the fold below, or its tail would break off at the loop
  // point.
  mix.Mix(send, 0.35);
  // Fold what rings on past the end back onto the start, so the loop has no seam.
  for (Wave* channel : {&mix.left, &mix.right}) {
    // The loop's length in frames, about 54.86 s. Frame n is added to frame 0, n + 1 to 1; the
    // overhang must be shorter than the loop, as the resize drops what lies past n.
    const std::size_t n = static_cast<std::size_t>(Frames(length));
    for (std::size_t i = n; i < channel->size(); ++i) (*channel)[i - n] += (*channel)[i];
    channel->resize(n);
  }
  return mix;
}

Stereo EndCadence() {
  Rng rng = Rng::For("Battle_End.mp3");
  Stereo mix, send;
  mix.left = Blank(7.0);
  mix.right = Blank(7.0);
  const Wave gong = Gong(110, 6.5);
  mix.Put(gong, 0, 0.5, 0);
  send.Put(gong, 0, 0.3, 0);
  mix.Put(Drum(rng, 1.0), 0, 0.7, 0);
  const int run[] = {57, 60, 62, 64, 67, 69, 72, 74, 76};
  for (int k = 0; k < 9; ++k) {
    const Wave note = Zither(Midi(run[k]), rng);
    mix.Put(note, 0.35 + 0.11 * k, 0.3, -0.3 + 0.07 * k);
    send.Put(note, 0.35 + 0.11 * k, 0.15, 0);
  }
  const double close = 0.35 + 0.11 * 9 + 0.1;
  mix.Put(Drum(rng, 1.0), close, 0.7, 0);
  for (const int n : {45, 57, 64, 69, 72, 76}) {
    const Wave note = Zither(Midi(n), rng);
    mix.Put(note, close, 0.28, n < 60 ? -0.2 : 0.2);
    send.Put(note, close, 0.2, 0);
  }
  Wave held = Flute(3.6, Midi(81), rng);
  mix.Put(held, close, 0.3, 0.05);
  send.Put(held, close, 0.2, 0.05);
  mix.Put(Drone(5.0, Midi(33)), close, 0.35, 0);
  Reverb(send.left, 0.86, 1.0);
  Reverb(send.right, 0.88, 1.0);
  mix.Mix(send, 0.4);
  for (Wave* channel : {&mix.left, &mix.right}) {
    // Cut first, then fade, so that the 1.5 s fade-out ends on the new last frame.
    channel->resize(static_cast<std::size_t>(Frames(7.0)));
    FadeEdges(*channel, 0.002, 1.5);
  }
  return mix;
}

// A gentle saturation evens the drums' peaks out, then the level is set.
void Master(Stereo& s) {
  // One factor for both channels keeps the stereo balance. Saturation depends on level, so the
  // peak is brought to 1 first and measured again afterwards. The piece must not be silent, since
  // its peak is a divisor.
  const double raw = std::max(Peak(s.left), Peak(s.right));
  for (Wave* channel : {&s.left, &s.right}) {
    Scale(*channel, 1 / raw);
    Drive(*channel, 1.8);
  }
  const double driven = std::max(Peak(s.left), Peak(s.right));
  for (Wave* channel : {&s.left, &s.right}) Scale(*channel, kMusicPeak / driven);
}

}  // namespace

void MakeMusic(const QString& lame) {
  // Has to outlive the encoders, which read their WAV files from it while the next piece is being
  // rendered.
  QTemporaryDir scratch;
  if (!scratch.isValid()) Fail(QStringLiteral("no scratch folder for the music"));
  struct Piece {
    Stereo (*render)();
    std::string_view file;
  };
  const Piece pieces[] = {{BattleLoop, kBattleMusic}, {EndCadence, kBattleEndMusic}};
  std::vector<std::unique_ptr<QProcess>> encoders;
  int n = 0;
  for (const Piece& piece : pieces) {
    Stereo s = piece.render();
    Master(s);
    const QString wav = scratch.filePath(QStringLiteral("piece%1.wav").arg(n++));
    WriteWav(wav, s.left, &s.right);
    auto encoder = std::make_unique<QProcess>();
    encoder->setProcessChannelMode(QProcess::ForwardedChannels);
    encoder->start(lame, {QStringLiteral("--quiet"), QStringLiteral("--nohist"), QStringLiteral("-b"),
                          QStringLiteral("128"), QStringLiteral("--cbr"), QStringLiteral("-q"), QStringLiteral("5"),
                          QStringLiteral("--noreplaygain"), wav, OutputPath(piece.file)});
    encoders.push_back(std::move(encoder));
  }
  for (const auto& encoder : encoders) {
    // Waiting this way needs no event loop, and main runs this function on a plain thread. The
    // wait also returns false if lame could not start or takes over 120 s, so both end in Fail.
    if (!encoder->waitForFinished(120000) || encoder->exitStatus() != QProcess::NormalExit ||
        encoder->exitCode() != 0) {
      Fail(QStringLiteral("lame failed (%1)").arg(lame));
    }
  }
}

}  // namespace qf::gen
