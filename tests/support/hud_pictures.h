// A Pic folder with every picture the head-up display reads, each in a colour
// of its own so that a test can tell from a pixel which picture lies there.
// Icons are solid; the overlays (CD, Silence, Select) are transparent but for a
// marker square in a corner of their own; the frame is transparent but for its
// top panel.
#pragma once

#include <cstdint>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QString>

#include "battle_window/form/status_icons.h"
#include "rules/skill_ids.h"

namespace qf::test {

// The opaque colour of a picture, by its path under Pic/.
inline QRgb PictureColour(const QString& relative) {
  std::uint32_t h = 2166136261u;  // FNV-1a: the same colours in every run
  for (const QChar c : relative) h = (h ^ c.unicode()) * 16777619u;
  return 0xFF000000u | (h & 0x7F7F7Fu) | 0x404040u;  // neither black nor white
}

// Where an overlay's marker lies inside its 48 × 48 picture.
inline const QRect kCooldownMarker(42, 0, 6, 6);
inline const QRect kSilenceMarker(0, 42, 6, 6);
inline const QRect kSelectMarker(0, 0, 6, 6);
// The frame's top panel.
inline const QRect kFramePanel(0, 0, 1007, 106);
inline constexpr QRgb kFramePanelColour = 0xC8F0E6C8;  // light parchment at alpha 200

inline bool WritePicture(const QString& folder, const QString& relative, const QImage& image) {
  const QString path = folder + "/Pic/" + relative;
  return QDir().mkpath(QFileInfo(path).path()) && image.save(path, "PNG");
}

inline QImage Solid(QSize size, QRgb colour) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

inline QImage Marked(QSize size, QRect marker, QRgb colour) {
  QImage image = Solid(size, 0);
  QPainter(&image).fillRect(marker, QColor::fromRgba(colour));
  return image;
}

// With `withFrame` false the frame is left out: the display is drawn straight
// on the window's picture.
inline bool WriteHudPictures(const QString& folder, bool withFrame = true) {
  bool ok = true;
  auto solid = [&](const QString& relative, QSize size) {
    ok = WritePicture(folder, relative, Solid(size, PictureColour(relative))) && ok;
  };
  auto marked = [&](const QString& relative, QRect marker) {
    ok = WritePicture(folder, relative, Marked({48, 48}, marker, PictureColour(relative))) && ok;
  };
  if (withFrame) {
    QImage frame = Solid({1007, 560}, 0);
    QPainter(&frame).fillRect(kFramePanel, QColor::fromRgba(kFramePanelColour));
    ok = WritePicture(folder, "State.png", frame) && ok;
  }
  solid("Health.png", {100, 10});  // stretched to the bar's length
  solid("Mana.png", {100, 10});
  marked("Select.png", kSelectMarker);
  marked("Skills/ZD/CD.png", kCooldownMarker);
  marked("Skills/ZD/Silence.png", kSilenceMarker);
  for (int id = 0; id < kSkillIds; ++id) solid(QString("Skills/ZD/%1.png").arg(id), {48, 48});
  for (int id = 0; id < kPassiveIds; ++id) solid(QString("Skills/BD/%1.png").arg(id), {32, 32});
  for (const StatusId id : kStatusIconChecks) {
    const QString key = QString::fromUtf8(StatusIconKey(id).data(), static_cast<qsizetype>(StatusIconKey(id).size()));
    bool isNumber = false;
    key.toInt(&isNumber);
    if (!isNumber) solid("Skills/ZD/" + key + ".png", {32, 32});
  }
  return ok;
}

}  // namespace qf::test
