// The drop shadow's window system on Qt: its strips are translucent,
// click-through tool windows owned by the shadowed window, and an event filter
// on the shadowed window stands in for the hook on its messages.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "graphics/core/shadow_system.h"

namespace qf {

// A strip of the shadow: a tool window showing a premultiplied picture at a
// constant opacity. It takes no clicks and is never activated.
class ShadowStripWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit ShadowStripWindow(QWidget* owner);
  void ShowPicture(const QRect& place, QImage picture, qreal opacity);
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  qreal opacity_ = 1.0;
};

class QtShadowSystem final : public QObject, public ShadowSystem {
 public:
  QtShadowSystem();
  ~QtShadowSystem() override;

  static WindowHandle HandleOf(const QWidget& window) { return reinterpret_cast<WindowHandle>(&window); }

  bool LayeredWindows() const override;
  bool HasThemes() const override { return true; }  // Qt reports every theme change
  int ScreenDepth() const override;
  std::uint32_t SystemColor(std::uint32_t index) const override;

  bool IsWindow(WindowHandle window) const override { return WidgetOf(window) != nullptr; }
  bool IsWindowVisible(WindowHandle window) const override;
  void Hook(WindowHandle window, std::function<void(const WindowMessage&)> hook) override;
  void Unhook(WindowHandle window) override;

  WindowHandle CreateStrip(WindowHandle owner) override;
  void DestroyStrip(WindowHandle strip) override;
  void UpdateStrip(WindowHandle strip, const ShadowRect& place, const StripPicture& picture,
                   std::uint8_t transparency) override;
  void MoveStrip(WindowHandle strip, const ShadowRect& place) override;
  void ShowStrip(WindowHandle strip, bool show) override;

  void ShowMessage(const Message& message) override;

 protected:
  // Moves, resizes, shows, hides and theme changes of a hooked window, ahead
  // of the window's own handling, which always follows.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct HookedWindow {
    QPointer<QWidget> window;
    std::function<void(const WindowMessage&)> hook;
  };

  // The top-level widget with this handle; null when there is none (any more).
  QWidget* WidgetOf(WindowHandle window) const;
  ShadowStripWindow* Strip(WindowHandle strip) const;
  // A screen's size, depth or the set of screens changed.
  void SendDisplayChange();
  void FollowScreen(QScreen* screen);

  std::vector<HookedWindow> hooked_;
  std::map<WindowHandle, QPointer<ShadowStripWindow>> strips_;
};

}  // namespace qf
