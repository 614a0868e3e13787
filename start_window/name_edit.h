// A name box of the start window (Login.Text1, Login.Text2): only characters
// that code page 936 codes in two bytes get in, whether typed, committed by an
// input method, pasted or dropped; at most five of them.
#pragma once

#include <functional>

#include <QLineEdit>

namespace qf {

class NameEdit final : public QLineEdit {
 public:
  static constexpr int kMaxCharacters = 5;

  explicit NameEdit(QWidget* parent);

  // TextN_KeyDown with Enter: the name is confirmed.
  std::function<void()> onEnter;
  // TextN_MouseDown with the right button.
  std::function<void()> onRightPress;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace qf
