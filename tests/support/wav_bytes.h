// Hand-made WAV files: a RIFF/WAVE header over chunks whose stated lengths may
// differ from the bytes that follow them.
#pragma once

#include <initializer_list>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace qf::test {

struct WavChunk {
  QByteArray id;
  quint32 claimed;  // the length the chunk states
  QByteArray bytes;
};

inline QByteArray Le32(quint32 v) {
  QByteArray b;
  for (int i = 0; i < 4; ++i) b.append(char(v >> (8 * i)));
  return b;
}

inline QByteArray Le16(quint16 v) { return Le32(v).left(2); }

// A "fmt " chunk of a format tag (1 is PCM), channels, frames a second and
// bits a sample; the block align is channels × bytes a sample unless given,
// and `extra` zero bytes follow the sixteen.
inline WavChunk Format(quint16 tag, quint16 channels, quint32 rate, quint16 bits, int blockAlign = -1, int extra = 0) {
  const quint16 align = blockAlign < 0 ? quint16(channels * bits / 8) : quint16(blockAlign);
  const QByteArray bytes =
      Le16(tag) + Le16(channels) + Le32(rate) + Le32(rate * align) + Le16(align) + Le16(bits) + QByteArray(extra, '\0');
  return {"fmt ", quint32(bytes.size()), bytes};
}

// PCM, mono, 8000 Hz, 16 bits.
inline WavChunk PcmFormat() {
  const char fmt[16] = {1, 0, 1, 0, 0x40, 0x1f, 0, 0, char(0x80), 0x3e, 0, 0, 2, 0, 16, 0};
  return {"fmt ", 16, QByteArray(fmt, 16)};
}

// Silence: `actual` bytes under a data chunk that states `claimed`.
inline WavChunk Data(quint32 claimed, int actual) { return {"data", claimed, QByteArray(actual, '\0')}; }

inline QByteArray RiffWave(std::initializer_list<WavChunk> chunks) {
  QByteArray body = "WAVE";
  for (const WavChunk& c : chunks) body += c.id + Le32(c.claimed) + c.bytes;
  return "RIFF" + Le32(static_cast<quint32>(body.size())) + body;
}

// A playable effect, and one whose data chunk claims more than the file holds.
inline QByteArray GoodWav() { return RiffWave({PcmFormat(), Data(1600, 1600)}); }
inline QByteArray BrokenWav() { return RiffWave({PcmFormat(), Data(64000, 100)}); }

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace qf::test
