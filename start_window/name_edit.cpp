#include "start_window/name_edit.h"

#include <QKeyEvent>
#include <QValidator>

#include "platform/core/cp936.h"

namespace qf {

namespace {

bool MayEnter(char32_t character) {
  const auto code = EncodeCp936(QString::fromUcs4(&character, 1).toStdString());
  return code && code->doubleByte;
}

// The characters of a text that may enter a name box, in their order; a caret
// in the text moves with the characters before it.
QString Kept(const QString& text, int* caret = nullptr) {
  QString kept;
  int keptCaret = 0;
  int at = 0;
  for (const char32_t character : text.toUcs4()) {
    const QString one = QString::fromUcs4(&character, 1);
    if (MayEnter(character)) kept += one;
    at += static_cast<int>(one.size());
    if (caret && at <= *caret) keptCaret = static_cast<int>(kept.size());
  }
  if (caret) *caret = keptCaret;
  return kept;
}

// TextN_Change, and the input rule of typed keys for every other way in (an
// input method's commit, a paste, a drop): the box keeps the characters that
// may enter, then its first five with the caret behind the fifth.
class NameRules final : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& text, int& caret) const override {
    text = Kept(text, &caret);
    if (text.size() > NameEdit::kMaxCharacters) {
      text.truncate(NameEdit::kMaxCharacters);
      caret = NameEdit::kMaxCharacters;
    }
    return Acceptable;
  }
};

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

NameEdit::NameEdit(QWidget* parent) : QLineEdit(parent) {
  setValidator(new NameRules(this));
  // A name box has no edit menu: a right press disables it for a while instead.
  setContextMenuPolicy(Qt::NoContextMenu);
}

void NameEdit::keyPressEvent(QKeyEvent* event) {
  if (IsEnter(event->key())) {
    event->accept();
    if (onEnter) onEnter();
    return;
  }
  // TextN_KeyPress: a typed character that may not enter is dropped, and so
  // does not replace the selection either. Backspace, the keys that type
  // nothing (the caret keys, Delete) and the shortcuts go on; what a shortcut
  // brings in (a paste) passes the box's rules.
  const QString typed = event->text();
  const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  if (!shortcut && !typed.isEmpty() && typed.front().isPrint() && Kept(typed).isEmpty()) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void NameEdit::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    event->accept();
    if (onRightPress) onRightPress();
    return;
  }
  QLineEdit::mousePressEvent(event);
}

}  // namespace qf
