/*
 * Turns a Message into a Qt box, runs it modally and maps the button pressed back to a
 * MessageResult.
 */
#include "platform/qt/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace qf {

namespace {

QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Warning: return QMessageBox::Warning;
  }
  // Reached only by a value outside the four cases.
  return QMessageBox::NoIcon;
}

}  // namespace

MessageResult ShowMessageBox(const Message& message, QWidget* parent) {
  QMessageBox box(parent ? parent : QApplication::activeWindow());
  box.setWindowTitle(QString::fromStdString(message.title));
  // Left to detect the format itself, Qt could take a text with tags for rich text and not show
  // them as written.
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(message.text));
  box.setIcon(IconOf(message.icon));
  if (message.buttons == MessageButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // The standard buttons must be set first: button() returns null for one that the box does not
    // have.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("是"));
    box.button(QMessageBox::No)->setText(QStringLiteral("否"));
    box.setDefaultButton(QMessageBox::Yes);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
  }
  box.setWindowModality(Qt::ApplicationModal);
  const int answer = box.exec();
  // An Ok box gives Ok however it was closed.
  if (message.buttons == MessageButtons::Ok) return MessageResult::Ok;
  return answer == QMessageBox::Yes ? MessageResult::Yes : MessageResult::No;
}

}  // namespace qf
