#include "battle_window/qt_window_port.h"

#include <optional>
#include <utility>

#include <QDir>
#include <QMouseEvent>

#include "battle_window/form/clicks.h"
#include "battle_window/form/help_overlay.h"
#include "graphics/drawing_start.h"
#include "platform/core/free_memory.h"
#include "platform/qt/fonts.h"
#include "platform/qt/message_box.h"
#include "rules/asset_names.h"
#include "rules/battle.h"

namespace qf {

namespace {

constexpr LabelId kAllLabels[] = {LabelId::Label1,  LabelId::Label2,  LabelId::Label13,
                                  LabelId::Label14, LabelId::Label18, LabelId::CloseX};

// The buttons that the window's and the labels' press events report; the
// others (a mouse's side buttons) press nothing.
std::optional<MouseButton> ButtonOf(const QMouseEvent& event) {
  switch (event.button()) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return std::nullopt;
  }
}

}  // namespace

QtWindowPort::QtWindowPort(StartWindowLink& start, QString programFolder)
    : start_(start), programFolder_(std::move(programFolder)) {}

QtWindowPort::~QtWindowPort() = default;

MessageResult QtWindowPort::ShowMessage(const Message& message) { return ShowMessageBox(message); }

void QtWindowPort::CreateBattleWindow() {
  if (window_) return;
  window_ = std::make_unique<BattleWindow>(programFolder_);
  window_->onUnload = [] { StopDrawing(); };
  drag_ = std::make_unique<WindowDrag>(*window_);
  if (battle_) {
    for (const LabelId id : kAllLabels) window_->ShowLabel(id, battle_->MainForWiring().Label(id));
    ConnectMouse();
  }
  StartDrawing();
  AttachShadow();
}

void QtWindowPort::AttachShadow() {
  if (!shadowSystem_) shadowSystem_ = std::make_unique<QtShadowSystem>();
  if (!windowShadow_) windowShadow_ = std::make_unique<aShadow>(*shadowSystem_);
  if (!windowShadow_->Shadow(QtShadowSystem::HandleOf(*window_))) return;  // the window has no shadow
  windowShadow_->Depth(10);
  windowShadow_->Color(Rgb(0, 0, 1));
  windowShadow_->Transparency(60);
}

void QtWindowPort::ConnectMouse() {
  Battle& b = *battle_;
  window_->onMouseDown = [this, &b](QMouseEvent& event) {
    const std::optional<MouseButton> button = ButtonOf(event);
    if (!button) return;
    pressAt_ = event.globalPosition();
    const QPoint at = event.position().toPoint();
    Form_MouseDown(b, *button, at.x(), at.y());
  };
  window_->Label(LabelId::Label1).onMouseDown = [&b](QMouseEvent& event) {
    if (ButtonOf(event)) Label1_MouseDown(b);
  };
  window_->Label(LabelId::Label14).onMouseDown = [this, &b](QMouseEvent& event) {
    const std::optional<MouseButton> button = ButtonOf(event);
    if (!button) return;
    pressAt_ = event.globalPosition();
    Label14_MouseDown(b, *button);
  };
  window_->Label(LabelId::Label18).onClick = [&b] { Label18_Click(b); };
  window_->Label(LabelId::CloseX).onClick = [&b] { CloseX_Click(b); };
}

bool QtWindowPort::HasKaiTiFont() const { return qf::HasKaiTiFont(); }

void QtWindowPort::ShowBattleWindow() {
  start_.HideStartWindow();
  if (!window_) return;
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void QtWindowPort::ShowStartWindow() {
  if (window_) {
    window_->hide();
    window_->EndOverlay();  // the next battle opens on its own display
    window_->ForgetDisplay();
  }
  help_.Release();  // leaving stops the fades
  start_.ShowStartWindow();
  ReturnFreeMemory();  // what the left battle decoded and laid out
}

void QtWindowPort::DragBattleWindow() {
  if (drag_) drag_->Start(pressAt_);
}

void QtWindowPort::TakeHelpSnapshot() {
  if (!window_) return;
  help_.TakeSnapshot(std::as_const(*window_).BackImage(),
                     QDir(programFolder_).filePath(QString::fromUtf8(kHelpPicture.data(), kHelpPicture.size())));
}

void QtWindowPort::FadeInHelpStep(int alpha) {
  if (!window_) return;
  help_.FadeInStep(alpha);
  window_->ShowOverlay(help_.Pic1());
}

void QtWindowPort::FadeOutHelpStep(int alpha) {
  if (!window_) return;
  help_.FadeOutStep(alpha);
  window_->ShowOverlay(help_.Pic1());
  // The fade-out's last step, at alpha 0, ends the help: the window goes on
  // showing its picture until the next redraw, and the help's own go.
  if (alpha == 0) help_.Release();
}

void QtWindowPort::SetBattleBackground(const std::string& path) {
  if (window_) window_->SetBackground(QDir(programFolder_).filePath(QString::fromStdString(path)));
}

void QtWindowPort::LabelChanged(LabelId id) {
  if (window_ && battle_) window_->ShowLabel(id, battle_->MainForWiring().Label(id));
}

void QtWindowPort::Redraw() {
  if (!window_ || !battle_) return;
  // The display is drawn anew: the help's snapshot, left on the window after a
  // fade-out, goes.
  window_->EndOverlay();
  window_->Redraw(*battle_);
}

}  // namespace qf
