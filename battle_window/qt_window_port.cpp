#include "battle_window/qt_window_port.h"

#include <QDir>

#include "graphics/drawing_start.h"
#include "platform/qt/fonts.h"
#include "platform/qt/message_box.h"
#include "rules/battle.h"

namespace qf {

namespace {

constexpr LabelId kAllLabels[] = {LabelId::Label1,  LabelId::Label2,  LabelId::Label13,
                                  LabelId::Label14, LabelId::Label18, LabelId::CloseX};

}  // namespace

QtWindowPort::QtWindowPort(StartWindowLink& start, QString programFolder)
    : start_(start), programFolder_(std::move(programFolder)) {}

QtWindowPort::~QtWindowPort() = default;

MessageResult QtWindowPort::ShowMessage(const Message& message) { return ShowMessageBox(message); }

void QtWindowPort::CreateBattleWindow() {
  if (window_) return;
  window_ = std::make_unique<BattleWindow>(programFolder_);
  window_->onUnload = [] { StopDrawing(); };
  if (battle_) {
    for (const LabelId id : kAllLabels) window_->ShowLabel(id, battle_->MainForWiring().Label(id));
  }
  StartDrawing();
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
  if (window_) window_->hide();
  start_.ShowStartWindow();
}

void QtWindowPort::SetBattleBackground(const std::string& path) {
  if (window_) window_->SetBackground(QDir(programFolder_).filePath(QString::fromStdString(path)));
}

void QtWindowPort::LabelChanged(LabelId id) {
  if (window_ && battle_) window_->ShowLabel(id, battle_->MainForWiring().Label(id));
}

void QtWindowPort::Redraw() {
  if (window_ && battle_) window_->Redraw(*battle_);
}

}  // namespace qf
