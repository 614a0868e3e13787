/*
 * Shows each kind of message box through ShowMessageBox, records from inside the modal loop what
 * the user would see, and answers it by a button or by closing. The value returned and the
 * recorded title, text, icon and buttons are then compared with the case. The answer has to be
 * queued first, because ShowMessageBox returns after the box has closed.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "platform/qt/message_box.h"
#include "tests/support/message_box_answer.h"

namespace qf {
namespace {

struct BoxCase {
  Message message;
  QMessageBox::Icon icon;
  QStringList buttons;
  QString press;  // empty: closed without a button
  MessageResult result;
};

TEST(MessageBox, ShowsTitleIconAndButtonsAndMapsTheAnswer) {
  const BoxCase cases[] = {
      {{"提示：\n不能输入相同的姓名。", "提示", MessageIcon::Information, MessageButtons::Ok},
       QMessageBox::Information,
       {"确定"},
       "确定",
       MessageResult::Ok},
      {{"胜负未分，确定离开？", "提示", MessageIcon::Question, MessageButtons::YesNo},
       QMessageBox::Question,
       {"是", "否"},
       "是",
       MessageResult::Yes},
      {{"胜负未分，确定离开？", "提示", MessageIcon::Question, MessageButtons::YesNo},
       QMessageBox::Question,
       {"是", "否"},
       "否",
       MessageResult::No},
      {{"胜负未分，确定离开？", "提示", MessageIcon::Question, MessageButtons::YesNo},
       QMessageBox::Question,
       {"是", "否"},
       "",
       MessageResult::No},
      {{"GDI+ 初始化错误。程序即将关闭。", "初始化错误", MessageIcon::Critical, MessageButtons::Ok},
       QMessageBox::Critical,
       {"确定"},
       "确定",
       MessageResult::Ok},
      {{"Unable to subclass the window.", "Error in aShadow.Shadow", MessageIcon::Warning, MessageButtons::Ok},
       QMessageBox::Warning,
       {"确定"},
       "",
       MessageResult::Ok},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.message.text + " / " + c.press.toStdString());
    QString title, text;
    // Starts from values that match no case, so an answer callback that never ran fails the checks
    // below.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool modal = false;
    test::AnswerNextMessageBox([&](QMessageBox& box) {
      title = box.windowTitle();
      text = box.text();
      icon = box.icon();
      modal = box.isModal();
      for (QAbstractButton* b : box.buttons()) buttons << b->text();
      // Closing without a button still gives a definite result: No for a Yes/No box and Ok for a
      // box with just 确定.
      if (c.press.isEmpty()) {
        box.reject();
      } else {
        test::ClickButton(box, c.press);
      }
    });
    EXPECT_EQ(ShowMessageBox(c.message), c.result);
    EXPECT_EQ(title.toStdString(), c.message.title);
    EXPECT_EQ(text.toStdString(), c.message.text);
    EXPECT_EQ(icon, c.icon);
    EXPECT_TRUE(modal);
    // The order of the buttons depends on the platform's style, so both lists are sorted and their
    // texts alone are compared.
    buttons.sort();
    QStringList expected = c.buttons;
    expected.sort();
    EXPECT_EQ(buttons, expected);
  }
}

}  // namespace
}  // namespace qf
