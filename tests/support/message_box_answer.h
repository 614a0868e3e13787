// Answers the next message box that opens, from inside its modal loop: the test
// sees the box, then presses one of its buttons.
#pragma once

#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace qf::test {

// Calls `answer` with the first message box that becomes modal, checking every
// few milliseconds; `answer` must close it (click a button, or reject it).
inline void AnswerNextMessageBox(std::function<void(QMessageBox&)> answer) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    poll->stop();
    poll->deleteLater();
    answer(*box);
  });
  poll->start(5);
}

// Clicks the box's button that reads `text`.
inline void ClickButton(QMessageBox& box, const QString& text) {
  for (QAbstractButton* button : box.buttons()) {
    if (button->text() == text) {
      button->click();
      return;
    }
  }
  box.reject();
}

}  // namespace qf::test
