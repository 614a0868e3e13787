// The help overlay's pictures, apart from the window's own back image:
// Main.Pic1 (the working picture shown during the fades), Main.Pic2 (the clean
// snapshot) and Main.BlackBack (the help picture), each 1007 × 560.
#pragma once

#include <QImage>
#include <QString>

namespace qf {

class HelpPictures {
 public:
  // The display into Pic1 and Pic2, and the help picture from `helpPath` into
  // BlackBack (stretched to it when larger). A help picture that cannot be read
  // leaves BlackBack black, so that the overlay still fades and closes; it is
  // reported once, as every picture that cannot be read (ReadPicture).
  void TakeSnapshot(const QImage& display, const QString& helpPath);
  // One more blend of the help picture over the working picture, with the
  // constant alpha/255 (0 to 255).
  void FadeInStep(int alpha);
  // The clean snapshot, blended once.
  void FadeOutStep(int alpha);
  // What the window shows during the fades.
  const QImage& Pic1() const { return pic1_; }
  // Lets the three pictures go, once no fade needs them.
  void Release();

 private:
  QImage pic1_, pic2_, blackBack_;
};

}  // namespace qf
