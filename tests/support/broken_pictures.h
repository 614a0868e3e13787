// Files that stand where the game looks for a picture but are none it can
// draw: a FIFO, a folder, an empty file, random bytes, a PNG cut off in its
// middle and a whole PNG of 20000 × 20000 pixels.
#pragma once

#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <random>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtEndian>

#include "tests/support/hud_pictures.h"

namespace qf::test {

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A PNG cut off in its middle: libpng starts reading it and fails.
inline bool WriteBrokenPng(const QString& path, QSize size = {48, 48}) {
  if (!Solid(size, 0xFF336699).save(path, "PNG")) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  file.close();
  return WriteBytes(path, bytes.left(bytes.size() / 2));
}

inline std::uint32_t Crc32(const QByteArray& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline QByteArray PngChunk(const char* type, const QByteArray& data) {
  QByteArray body = QByteArray(type, 4) + data;
  std::array<char, 4> length{}, crc{};
  qToBigEndian(static_cast<std::uint32_t>(data.size()), length.data());
  qToBigEndian(Crc32(body), crc.data());
  return QByteArray(length.data(), 4) + body + QByteArray(crc.data(), 4);
}

// A valid black PNG of width × height pixels, one bit a pixel: small on disk,
// whatever its size.
inline bool WriteHugePng(const QString& path, int width, int height) {
  std::array<char, 13> header{};
  qToBigEndian(static_cast<std::uint32_t>(width), header.data());
  qToBigEndian(static_cast<std::uint32_t>(height), header.data() + 4);
  header[8] = 1;  // bit depth; colour type 0 (grey), deflate, no filter, no interlace follow
  const qsizetype row = 1 + (width + 7) / 8;  // the filter byte, then the bits
  QByteArray zlib = qCompress(QByteArray(row * height, '\0'), 9);
  zlib.remove(0, 4);  // qCompress's own length before the zlib stream
  return WriteBytes(path, QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", QByteArray(header.data(), 13)) +
                              PngChunk("IDAT", zlib) + PngChunk("IEND", {}));
}

enum class Broken { Fifo, Folder, Empty, RandomBytes, Truncated, Oversized };

inline const char* Name(Broken kind) {
  switch (kind) {
    case Broken::Fifo: return "a FIFO";
    case Broken::Folder: return "a folder";
    case Broken::Empty: return "an empty file";
    case Broken::RandomBytes: return "random bytes";
    case Broken::Truncated: return "a PNG cut off in its middle";
    case Broken::Oversized: return "a PNG of 20000 x 20000 pixels";
  }
  return "";
}

inline constexpr Broken kBrokenKinds[] = {Broken::Fifo,        Broken::Folder,    Broken::Empty,
                                          Broken::RandomBytes, Broken::Truncated, Broken::Oversized};

// Puts a broken file of the kind at `path`, in place of whatever is there.
inline bool WriteBroken(Broken kind, const QString& path) {
  QFile::remove(path);
  switch (kind) {
    case Broken::Fifo: return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Broken::Folder: return QDir().mkdir(path);
    case Broken::Empty: return WriteBytes(path, {});
    case Broken::RandomBytes: {
      std::mt19937 gen(23);
      QByteArray bytes(3000, '\0');
      for (char& byte : bytes) byte = static_cast<char>(gen() & 0x7F);  // never a PNG's or JPEG's first byte
      return WriteBytes(path, bytes);
    }
    case Broken::Truncated: return WriteBrokenPng(path);
    case Broken::Oversized: return WriteHugePng(path, 20000, 20000);
  }
  return false;
}

}  // namespace qf::test
