/*
 * Lets the shadow code work with Qt widgets through plain handles, which are the widgets'
 * addresses. Hook puts this object on a window as an event filter; eventFilter then turns Qt
 * events into window messages for the stored callback. Display changes come from the screens
 * instead and go to the hooked windows through SendDisplayChange. Strips are child tool windows
 * found by handle in strips_. Both lists hold QPointers, because Qt may delete a widget while its
 * entry is still there.
 */
#include "graphics/qt_shadow_system.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>

#include "platform/qt/compositing.h"
#include "platform/qt/message_box.h"

namespace qf {

namespace {

// The system colours that have a counterpart in Qt's palette, by index.
struct SystemColorRole {
  std::uint32_t index;
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};
constexpr SystemColorRole kSystemColors[] = {
    {4, QPalette::Active, QPalette::Window},            // menu
    {5, QPalette::Active, QPalette::Base},              // window
    {6, QPalette::Active, QPalette::WindowText},        // window frame
    {7, QPalette::Active, QPalette::WindowText},        // menu text
    {8, QPalette::Active, QPalette::Text},              // window text
    {13, QPalette::Active, QPalette::Highlight},        // highlight
    {14, QPalette::Active, QPalette::HighlightedText},  // highlighted text
    {15, QPalette::Active, QPalette::Button},           // button face
    {16, QPalette::Active, QPalette::Dark},             // button shadow
    {17, QPalette::Disabled, QPalette::Text},           // grey text
    {18, QPalette::Active, QPalette::ButtonText},       // button text
    {20, QPalette::Active, QPalette::Light},            // button highlight
    {21, QPalette::Active, QPalette::Shadow},           // dark shadow
    {22, QPalette::Active, QPalette::Midlight},         // light
    {23, QPalette::Active, QPalette::ToolTipText},      // info text
    {24, QPalette::Active, QPalette::ToolTipBase},      // info background
    {26, QPalette::Active, QPalette::Link},             // hot-tracked item
};

// A strip window's rectangle: a window is at least 1 × 1 pixels.
QRect PlaceOf(const ShadowRect& r) {
  return QRect(QPoint(r.left, r.top), QSize(r.width, r.height).expandedTo(QSize(1, 1)));
}

// The QImage constructor only wraps the caller's pixels, so copy() is needed for an image that
// outlives them. A line is width * 4 bytes, with no padding. An empty picture gives a null image.
QImage ImageOf(const StripPicture& p) {
  if (p.pixels.empty()) return {};
  return QImage(reinterpret_cast<const uchar*>(p.pixels.data()), p.width, p.height, static_cast<qsizetype>(p.width) * 4,
                QImage::Format_ARGB32_Premultiplied)
      .copy();
}

std::uintptr_t SizeKind(const QWidget& w) {
  // Minimized is tested first because Qt's window states are flags: a window minimized while
  // maximized can carry both.
  if (w.windowState() & Qt::WindowMinimized) return kSizeMinimized;
  if (w.windowState() & Qt::WindowMaximized) return kSizeMaximized;
  return kSizeRestored;
}

}  // namespace

// The owner is the Qt parent, so destroying the shadowed window destroys its strips too.
ShadowStripWindow::ShadowStripWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint | Qt::WindowTransparentForInput |
                         Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
}

void ShadowStripWindow::ShowPicture(const QRect& place, QImage picture, qreal opacity) {
  picture_ = std::move(picture);
  opacity_ = opacity;
  setGeometry(place);
  // Setting an unchanged geometry causes no repaint, so a new picture at the same place needs this
  // request.
  update();
}

void ShadowStripWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Source mode replaces the old pixels with transparent ones; blending transparent over them
  // would leave them as they were. SourceOver then lays the picture on the cleared area.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(rect(), Qt::transparent);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setOpacity(opacity_);
  painter.drawImage(QPoint(0, 0), picture_);
}

QtShadowSystem::QtShadowSystem() {
  // Screens already present are followed here, later ones from screenAdded, which also counts as a
  // display change itself.
  for (QScreen* screen : QGuiApplication::screens()) FollowScreen(screen);
  connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
    FollowScreen(screen);
    SendDisplayChange();
  });
  connect(qApp, &QGuiApplication::screenRemoved, this, [this] { SendDisplayChange(); });
}

// Takes the filter off windows that still exist. Strips their owner has already deleted read as
// null, and deleting null does nothing.
QtShadowSystem::~QtShadowSystem() {
  for (const HookedWindow& h : hooked_) {
    if (h.window) h.window->removeEventFilter(this);
  }
  for (const auto& [handle, strip] : strips_) delete strip.data();
}

void QtShadowSystem::FollowScreen(QScreen* screen) {
  connect(screen, &QScreen::geometryChanged, this, [this] { SendDisplayChange(); });
}

bool QtShadowSystem::LayeredWindows() const { return CompositingWindowManager(); }

int QtShadowSystem::ScreenDepth() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // A depth of 0 means there is no primary screen.
  return screen ? screen->depth() : 0;
}

// Index 15, for example, gives the active palette's Button colour. An index outside the table
// gives 0, which is black.
std::uint32_t QtShadowSystem::SystemColor(std::uint32_t index) const {
  for (const SystemColorRole& c : kSystemColors) {
    if (c.index != index) continue;
    const QColor colour = QGuiApplication::palette().color(c.group, c.role);
    return Rgb(static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
               static_cast<std::uint8_t>(colour.blue()));
  }
  return 0;
}

// Compares addresses and never dereferences the handle, so one whose widget has gone can be passed
// in. Child widgets are not searched and give null.
QWidget* QtShadowSystem::WidgetOf(WindowHandle window) const {
  if (window == 0) return nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (HandleOf(*w) == window) return w;
  }
  return nullptr;
}

bool QtShadowSystem::IsWindowVisible(WindowHandle window) const {
  const QWidget* w = WidgetOf(window);
  return w && w->isVisible();
}

// A handle that matches no top-level widget is ignored without a report.
void QtShadowSystem::Hook(WindowHandle window, std::function<void(const WindowMessage&)> hook) {
  QWidget* w = WidgetOf(window);
  if (!w) return;
  hooked_.push_back({w, std::move(hook)});
  w->installEventFilter(this);
}

void QtShadowSystem::Unhook(WindowHandle window) {
  for (auto it = hooked_.begin(); it != hooked_.end(); ++it) {
    if (it->window && HandleOf(*it->window) == window) {
      it->window->removeEventFilter(this);
      hooked_.erase(it);
      // Must return at once: the erase has invalidated the iterator.
      return;
    }
  }
}

bool QtShadowSystem::eventFilter(QObject* watched, QEvent* event) {
  std::function<void(const WindowMessage&)> hook;
  QWidget* window = nullptr;
  for (const HookedWindow& h : hooked_) {
    if (h.window.data() == watched) {
      window = h.window;
      hook = h.hook;  // a copy: the hook may take itself off
    }
  }
  if (!hook) return false;
  const auto sendPlace = [&](std::uint32_t flags) {
    // The frame geometry includes the title bar and borders, so the shadow surrounds the whole
    // window and not just its client area.
    const QRect r = window->frameGeometry();
    const WindowPos pos{HandleOf(*window), 0, r.x(), r.y(), r.width(), r.height(), flags};
    // pos is a local variable, so the pointer is valid only while the hook runs.
    hook({kWmWindowPosChanged, 0, &pos});
  };
  switch (event->type()) {
    case QEvent::Move: sendPlace(0); break;
    case QEvent::Resize:
      // A resize sends two messages, the new place first and then the size kind. If the first
      // makes ShadowHooks drop the window, the copied hook still runs, but Dispatch finds no
      // record and ignores the second.
      sendPlace(0);
      hook({kWmSize, SizeKind(*window)});
      break;
    case QEvent::Show: sendPlace(kSwpShowWindow); break;
    case QEvent::Hide: sendPlace(kSwpHideWindow); break;
    case QEvent::ThemeChange: hook({kWmThemeChanged}); break;
    default: break;
  }
  // False lets Qt pass the event on to the window.
  return false;
}

void QtShadowSystem::SendDisplayChange() {
  // Iterates over a copy, because a hook may call Unhook and so change hooked_ during the loop.
  const std::vector<HookedWindow> hooked = hooked_;
  for (const HookedWindow& h : hooked) {
    if (h.window) h.hook({kWmDisplayChange});
  }
}

// The new strip stays hidden until ShowStrip, as a QWidget is not visible until shown. Returns 0
// when the owner is not a known top-level widget.
WindowHandle QtShadowSystem::CreateStrip(WindowHandle owner) {
  QWidget* ownerWidget = WidgetOf(owner);
  if (!ownerWidget) return 0;
  auto* strip = new ShadowStripWindow(ownerWidget);
  const WindowHandle handle = HandleOf(*strip);
  strips_[handle] = strip;
  return handle;
}

// Null for an unknown handle and also for a strip that was deleted along with its owner, so
// callers must check the result.
ShadowStripWindow* QtShadowSystem::Strip(WindowHandle strip) const {
  const auto it = strips_.find(strip);
  return it == strips_.end() ? nullptr : it->second.data();
}

void QtShadowSystem::DestroyStrip(WindowHandle strip) {
  // Deletes before erasing, since Strip needs the map entry to find the window.
  delete Strip(strip);
  strips_.erase(strip);
}

void QtShadowSystem::UpdateStrip(WindowHandle strip, const ShadowRect& place, const StripPicture& picture,
                                 std::uint8_t transparency) {
  // Maps 0..255 to Qt's opacity of 0..1: 51 becomes 0.2.
  if (ShadowStripWindow* s = Strip(strip)) s->ShowPicture(PlaceOf(place), ImageOf(picture), transparency / 255.0);
}

void QtShadowSystem::MoveStrip(WindowHandle strip, const ShadowRect& place) {
  if (ShadowStripWindow* s = Strip(strip)) s->setGeometry(PlaceOf(place));
}

void QtShadowSystem::ShowStrip(WindowHandle strip, bool show) {
  if (ShadowStripWindow* s = Strip(strip)) s->setVisible(show);
}

void QtShadowSystem::ShowMessage(const Message& message) { ShowMessageBox(message); }

}  // namespace qf
