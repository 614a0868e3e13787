/*
 * Drives the game's start window with synthetic mouse, key, input method and drop events, and
 * checks what the window then shows. The fixture builds a whole game on a virtual clock, so timed
 * behaviour is stepped by the millisecond instead of waited for. Input goes either straight to a
 * control or to the window's handle, where Qt routes it by position or focus as it does for a
 * user. Results are read from the controls, from the window's own getters, from grabbed pixels
 * and, once a battle starts, from the game's state and port. Message boxes open inside the click
 * that causes them, so their answer is set up beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>

#include "battle_window/form/leave_battle.h"
#include "platform/core/random.h"
#include "platform/core/virtual_clock.h"
#include "platform/qt/fonts.h"
#include "rules/asset_names.h"
#include "start_window/game.h"
#include "tests/support/message_box_answer.h"
#include "tests/support/screen_pixels.h"

namespace qf {
namespace {

// The game with its start window shown, its timers on a virtual clock.
struct Login : ::testing::Test {
  // Focus and mouse routing need a window that is really on the screen. A fatal failure here keeps
  // the test body from running.
  void SetUp() override {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  }

  void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  // A key that types a character, as a keyboard or an input method's key sends it.
  static void TypeKey(QWidget* widget, const QString& character) {
    // The key code says nothing, so the box can judge the character only by the event's text.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
    QApplication::sendEvent(widget, &press);
  }
  static void Commit(QWidget* widget, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(widget, &commit);
  }
  static void Paste(QWidget* widget, const QString& text) {
    // The clipboard is shared by the whole process and keeps this text after the test. Ctrl+V then
    // sends it through the box's own paste handling.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
  }
  static void Drop(QWidget* widget, const QString& text) {
    // The events hold only a pointer to the data. A local is enough because sendEvent returns
    // after the widget has handled the event.
    QMimeData data;
    data.setText(text);
    const QPoint at(widget->width() - 2, widget->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
  }
  // Opens the side's name box and presses the right button on it.
  NameEdit* RightPressOpenBox(Side side) {
    // The box is hidden until its label is clicked, so the click has to come before the right
    // press.
    Click(c.NameLabel(side));
    QTest::mouseClick(c.NameBox(side), Qt::RightButton);
    return c.NameBox(side);
  }
  // A reopened box still holds the earlier name, hence the clear. Return closes the box again,
  // without which a click on the other side's label would open nothing.
  void EnterName(Side side, const QString& name) {
    Click(c.NameLabel(side));
    c.NameBox(side)->clear();
    Commit(c.NameBox(side), name);
    QTest::keyClick(c.NameBox(side), Qt::Key_Return);
  }

  // The order of these members matters: the game is built from the clock and the generator, the
  // window comes from the game and the controls from the window. Destruction runs the other way,
  // so the game goes before its clock.
  VirtualClock clock;
  ClockRandom rng;
  Game game{clock, rng};
  LoginWindow& w = game.Login();
  const LoginControls& c = w.Controls();
};

// All cases run in one window, one after another. Each ends with the box closed by Return, which
// lets the next click on the label open it again.
TEST_F(Login, TheNameBoxTakesOnlyDoubleByteCharactersAndAtMostFive) {
  struct Case {
    const char* what;
    QString before;
    int caret;  // -1: at the end
    std::function<void(NameEdit*)> input;
    QString after;
    int caretAfter;
    QString label;  // after Enter
  };
  // clang-format off
  const Case cases[] = {
      {"ASCII keys", "", -1, [](NameEdit* t) { QTest::keyClicks(t, "ab 1.?"); }, "", 0, "请输入"},
      {"Chinese keys", "", -1, [](NameEdit* t) { TypeKey(t, "张"); TypeKey(t, "三"); }, "张三", 2, "张三"},
      {"a full-width comma gets in, the euro sign (one byte) does not", "", -1,
       [](NameEdit* t) { TypeKey(t, "€"); TypeKey(t, "，"); }, "，", 1, "，"},
      {"a refused key keeps the selection", "张三", -1,
       [](NameEdit* t) { t->selectAll(); QTest::keyClick(t, Qt::Key_A); }, "张三", 2, "张三"},
      {"an input method's commit", "", -1, [](NameEdit* t) { Commit(t, "张三abc"); }, "张三", 2, "张三"},
      {"a paste", "张", -1, [](NameEdit* t) { Paste(t, "ab李 四\n"); }, "张李四", 3, "张李四"},
      {"a drop", "", -1, [](NameEdit* t) { Drop(t, "x王五"); }, "王五", 2, "王五"},
      {"the sixth character", "一二三四五", -1, [](NameEdit* t) { TypeKey(t, "六"); }, "一二三四五", 5, "一二三四五"},
      {"a paste before the text keeps the first five", "一二三四", 0, [](NameEdit* t) { Paste(t, "五六"); },
       "五六一二三", 5, "五六一二三"},
      {"Backspace", "张三", -1, [](NameEdit* t) { QTest::keyClick(t, Qt::Key_Backspace); }, "张", 1, "张"},
      {"Enter on an empty box", "", -1, [](NameEdit*) {}, "", 0, "请输入"},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Click(c.Label1);
    NameEdit* box = c.Text1;
    ASSERT_FALSE(box->isHidden());
    // Sets the starting text directly, so that only the case's input goes through the path under
    // test.
    box->setText(k.before);
    // A caret of -1 becomes the text's length, 2 for "张三". With 0 the paste of "五六" lands before
    // "一二三四", and the six characters are cut to "五六一二三".
    box->setCursorPosition(k.caret < 0 ? static_cast<int>(k.before.size()) : k.caret);
    k.input(box);
    // Text and caret are checked before Return, since closing the box also changes the label.
    EXPECT_EQ(box->text(), k.after);
    EXPECT_EQ(box->cursorPosition(), k.caretAfter);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(box->isHidden());
    EXPECT_FALSE(c.Label1->isHidden());
    EXPECT_EQ(c.Label1->text(), k.label);
  }
}

TEST_F(Login, OneNameBoxOpensAtATimeAndTheStartLabelWaitsForBothNames) {
  Click(c.Label1);
  EXPECT_TRUE(c.Label1->isHidden());
  EXPECT_FALSE(c.Text1->isHidden());
  EXPECT_EQ(QApplication::focusWidget(), c.Text1);
  EXPECT_FALSE(c.Label3->isHidden());
  // One hint label serves both sides. It stands at 104 for the player's box and moves to 568 for
  // the computer's.
  EXPECT_EQ(c.Label3->x(), 104);
  Click(c.Label2);  // while the player's box is open
  EXPECT_TRUE(c.Text2->isHidden());
  EXPECT_FALSE(c.Label2->isHidden());

  Commit(c.Text1, "张三");
  // This is the keypad's Enter; the other tests use Return. Both must close the box.
  QTest::keyClick(c.Text1, Qt::Key_Enter);
  EXPECT_TRUE(c.Label3->isHidden());
  EXPECT_TRUE(c.Label6->isHidden());  // the computer's name is not set yet

  EnterName(Side::Computer, "请输入");  // counts as no name
  // The label is hidden again by now, but it keeps the place it was given when the computer's box
  // opened.
  EXPECT_EQ(c.Label3->x(), 568);
  EXPECT_TRUE(c.Label6->isHidden());
  EnterName(Side::Computer, "李四");
  EXPECT_FALSE(c.Label6->isHidden());
  EXPECT_EQ(w.NameBox(Side::Player), "张三");
  EXPECT_EQ(w.NameBox(Side::Computer), "李四");

  Click(c.Label1);  // editing again hides the start label until Enter
  EXPECT_TRUE(c.Label6->isHidden());
  // The box reopens with the name it had, so Return alone puts the same name back.
  EXPECT_EQ(c.Text1->text(), QStringLiteral("张三"));
  QTest::keyClick(c.Text1, Qt::Key_Return);
  EXPECT_FALSE(c.Label6->isHidden());
}

TEST_F(Login, ARightPressDisablesTheNameBoxForHalfASecond) {
  Click(c.Label1);
  EXPECT_EQ(c.Text1->contextMenuPolicy(), Qt::NoContextMenu);
  QTest::mouseClick(c.Text1, Qt::RightButton);
  EXPECT_FALSE(c.Text1->isEnabled());
  // 499 ms leave the box disabled and one more, 500 in all, gives it back, which pins the delay to
  // the millisecond.
  clock.Advance(499);
  EXPECT_FALSE(c.Text1->isEnabled());
  clock.Advance(1);
  EXPECT_TRUE(c.Text1->isEnabled());
  EXPECT_TRUE(c.Text2->isEnabled());
  EXPECT_FALSE(clock.RunNext());  // Timer2 stopped itself
}

// Qt takes the focus from a widget that is disabled and does not return it when the widget is
// enabled. The window has to give it back itself, or the next keys would go elsewhere.
TEST_F(Login, TheOpenNameBoxHasTheFocusAgainWhenARightPressGivesItBack) {
  for (const Side side : kSides) {
    SCOPED_TRACE(side == Side::Player ? "player" : "computer");
    NameEdit* box = RightPressOpenBox(side);
    clock.Advance(500);
    ASSERT_TRUE(box->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), box);
    TypeKey(QApplication::focusWidget(), "王");  // where the keyboard's keys go
    EXPECT_EQ(box->text(), QStringLiteral("王"));
    QTest::keyClick(box, Qt::Key_Return);
  }
}

// While the box is disabled the focus could pass to the background list or the sound check box.
// Down and End would then change the list's choice, and Space would open the list or tick the box.
TEST_F(Login, KeysTypedWhileARightPressHoldsTheNameBoxChangeNothing) {
  for (const Side side : kSides) {
    SCOPED_TRACE(side == Side::Player ? "player" : "computer");
    NameEdit* box = RightPressOpenBox(side);
    // As the keyboard sends them: to whatever holds the focus.
    for (const Qt::Key key :
         {Qt::Key_Down, Qt::Key_End, Qt::Key_Z, Qt::Key_Space, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Space}) {
      // Sent to the window, not to a control, so that Qt picks the receiver by focus. The Tab
      // before the last Space tries the next control as well.
      QTest::keyClick(w.windowHandle(), key);
    }
    EXPECT_EQ(c.Combo1->currentIndex(), 0);
    EXPECT_FALSE(c.Combo1->view()->isVisible());  // its list never opened
    EXPECT_FALSE(c.Check1->isChecked());
    clock.Advance(500);
    EXPECT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Return);
  }
  // Picked by the player from the list, the background changes.
  QTest::mouseClick(c.Combo1, Qt::LeftButton);
  // Shows that the list does answer to real input, so the unchanged index above is not due to a
  // dead control.
  ASSERT_TRUE(c.Combo1->view()->isVisible());
  QTest::keyClick(c.Combo1->view(), Qt::Key_Down);
  QTest::keyClick(c.Combo1->view(), Qt::Key_Return);
  EXPECT_EQ(c.Combo1->currentIndex(), 1);
}

TEST_F(Login, TheSoundSwitchTheBackgroundListAndTheHoverColours) {
  EXPECT_TRUE(w.SoundOn());
  Click(c.Label8);
  // The check box means the opposite of its getter: ticked is sound off.
  EXPECT_TRUE(c.Check1->isChecked());
  EXPECT_FALSE(w.SoundOn());
  Click(c.Label8);
  EXPECT_TRUE(w.SoundOn());

  EXPECT_FALSE(c.Combo1->isEditable());
  // Fatal, because the lines below read items 0 to 3 and select index 3.
  ASSERT_EQ(c.Combo1->count(), 4);
  const char* const items[] = {"默认背景", "中路鏖战", "赛跑开始", "夜魇邪城"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(c.Combo1->itemText(i), QString::fromUtf8(items[i]));
  EXPECT_EQ(w.BackgroundChoice(), "默认背景");
  c.Combo1->setCurrentIndex(3);
  EXPECT_EQ(w.BackgroundChoice(), "夜魇邪城");

  const auto colour = [](QWidget* label) { return label->palette().color(QPalette::WindowText).rgba(); };
  // The move goes to the window in its own coordinates. The red stays while the mouse is over
  // another label, and only the bare window turns it white again.
  QTest::mouseMove(w.windowHandle(), c.Label4->geometry().center());
  EXPECT_EQ(colour(c.Label4), 0xFFFF0000u);
  QTest::mouseMove(w.windowHandle(), c.Label5->geometry().center());  // another label: no change
  EXPECT_EQ(colour(c.Label4), 0xFFFF0000u);
  QTest::mouseMove(w.windowHandle(), QPoint(400, 100));  // the bare window
  EXPECT_EQ(colour(c.Label4), 0xFFFFFFFFu);
}

TEST_F(Login, TheCloseLabelAsksAndOnYesRollsTheWindowUpUntilTheProgramEnds) {
  int ends = 0;
  w.onEnd = [&] { ++ends; };
  QString question;
  test::AnswerNextMessageBox([&](QMessageBox& box) {
    question = box.windowTitle() + "|" + box.text();
    test::ClickButton(box, "否");
  });
  Click(c.Label4);
  EXPECT_EQ(question, QStringLiteral("提示|提示：\n确定要退出【青锋擂台】吗？"));
  // After "否" no timer is pending, so the closing has not begun.
  EXPECT_FALSE(clock.RunNext());

  const int top = w.y();
  test::AnswerNextMessageBox([](QMessageBox& box) { test::ClickButton(box, "是"); });
  Click(c.Label4);
  // The window loses 10 pixels every 10 ms: 500 to 490 at the first step and 0 after 500 ms. The
  // end is called one step later, at 510 ms, and the top edge stays where it was.
  clock.Advance(10);
  EXPECT_EQ(w.height(), 490);
  EXPECT_EQ(w.y(), top);
  clock.Advance(490);
  EXPECT_EQ(w.height(), 0);
  EXPECT_EQ(ends, 0);
  clock.Advance(10);
  EXPECT_EQ(ends, 1);
}

TEST_F(Login, DraggingTheFreeSurfaceMovesTheWindow) {
  // No window manager here to move it: the window follows the mouse itself.
  const QPoint start = w.pos();
  QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, QPoint(400, 100));
  QTest::mouseMove(w.windowHandle(), QPoint(450, 130));
  // The window has moved by (50, 30) under the mouse, so the same spot on the screen is (400, 100)
  // in window coordinates again.
  QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, QPoint(400, 100));  // the grip under the mouse
  EXPECT_EQ(w.pos(), start + QPoint(50, 30));
  QTest::mouseMove(w.windowHandle(), QPoint(300, 300));  // released: the window stays
  EXPECT_EQ(w.pos(), start + QPoint(50, 30));
}

TEST_F(Login, RefusedNamesLeaveTheStartWindowAsItWas) {
  struct Case {
    const char* player;
    const char* computer;
    const char* notice;
  };
  // The first pair is both equal and of single characters, and the notice is the one for equal
  // names: that check comes first.
  const Case cases[] = {
      {"张", "张", "提示：\n不能输入相同的姓名。"},
      {"张", "李四", "不能输入单字姓名。"},
      {"张三", "李", "不能输入单字姓名。"},
      {"张三", "李麫", "提示：\n姓名的最后两个字过于生僻，请换一个姓名。"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.computer);
    EnterName(Side::Player, k.player);
    EnterName(Side::Computer, k.computer);
    // The start label asks only for two names, whatever they are. They are judged when it is
    // clicked.
    ASSERT_FALSE(c.Label6->isHidden());
    QString title, text;
    test::AnswerNextMessageBox([&](QMessageBox& box) {
      title = box.windowTitle();
      text = box.text();
      test::ClickButton(box, "确定");
    });
    Click(c.Label6);
    EXPECT_EQ(title, QStringLiteral("提示"));
    EXPECT_EQ(text.toStdString(), k.notice);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(c.Label6->isHidden());
    // A refusal comes before a battle window is made.
    EXPECT_EQ(game.Port().Window(), nullptr);
  }
}

TEST_F(Login, TheStartLabelSwapsTheWindowsAndLeavingSwapsThemBack) {
  Click(c.Label8);  // no music
  c.Combo1->setCurrentIndex(2);
  EnterName(Side::Player, "张三");
  EnterName(Side::Computer, "李四");
  Click(c.Label6);
  EXPECT_FALSE(w.isVisible());
  ASSERT_NE(game.Port().Window(), nullptr);
  EXPECT_TRUE(game.Port().Window()->isVisible());
  EXPECT_EQ(game.State().Main().Label1.Caption, "张三");
  EXPECT_EQ(game.State().Main().Label2.Caption, "李四");
  // The clock has not been advanced since the click, so the countdown still stands at its first
  // text.
  EXPECT_EQ(game.State().Main().Text1, "\n\n\n\n\n战场将在3秒后打开，请做好准备。");
  EXPECT_TRUE(game.State().Main().Timer1.Enabled());

  test::AnswerNextMessageBox([](QMessageBox& box) { test::ClickButton(box, "是"); });
  QuitToStart(game.State());
  // Leaving hides the battle window but does not destroy it; the port still returns it.
  EXPECT_FALSE(game.Port().Window()->isVisible());
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(c.Label1->text(), QStringLiteral("张三"));
  EXPECT_EQ(c.Label2->text(), QStringLiteral("李四"));
  EXPECT_FALSE(c.Label6->isHidden());
  EXPECT_FALSE(w.SoundOn());
  EXPECT_EQ(w.BackgroundChoice(), "赛跑开始");
}

// Where a shot differs from the bare window: what the controls drew.
QRegion Ink(const QImage& shot, const QImage& bare) {
  // Both images must have the same size, since the bare one is read at the shot's coordinates. A
  // pixel counts when one colour channel differs by more than 48: 200 against 150 is ink, 200
  // against 152 is not.
  QRegion ink;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      const QRgb a = shot.pixel(x, y), b = bare.pixel(x, y);
      const int difference =
          std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
      if (difference > 48) ink += QRect(x, y, 1, 1);
    }
  }
  return ink;
}

TEST_F(Login, TheWindowShowsItsPictureAndItsLabelsWhereTheyBelong) {
  // The window is one pixel narrower than its picture, so the last column is cut off and x = 798
  // is the last that can be compared.
  ASSERT_EQ(w.size(), QSize(799, 500));
  EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
  const QImage shot = w.grab().toImage();
  const QImage picture(QString::fromUtf8(kStartPictureResource.data(), kStartPictureResource.size()));
  ASSERT_EQ(picture.size(), QSize(800, 500));
  for (const QPoint at : {QPoint(0, 0), QPoint(400, 100), QPoint(400, 350), QPoint(700, 460), QPoint(798, 499)}) {
    EXPECT_EQ(shot.pixel(at), picture.pixel(at)) << at.x() << "," << at.y();
  }
  const QList<QWidget*> controls = w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  // Hiding the direct children hides all that is inside them too. The shot with the controls has
  // to be taken before this.
  for (QWidget* control : controls) control->setVisible(false);
  const QImage bare = w.grab().toImage();
  const QRegion ink = Ink(shot, bare);

  struct Place {
    const char* what;
    QRect rect;
    bool centred;
  };
  // clang-format off
  const Place places[] = {
      {"Label1", {32, 176, 278, 76}, true},   {"Label2", {480, 176, 278, 76}, true},
      {"Label4", {770, 5, 25, 24}, false},    {"Label5", {8, 449, 48, 17}, false},
      {"Label8", {24, 472, 147, 17}, false},  {"Combo1", {56, 448, 113, 20}, false},
      {"Check1", {8, 474, 11, 13}, false},
  };
  // clang-format on
  QRegion expected;
  for (const Place& p : places) {
    SCOPED_TRACE(p.what);
    const QRect around = p.rect.adjusted(-3, -3, 3, 3);  // text metrics of the stand-in fonts
    expected += around;
    const QRect drawn = (ink & around).boundingRect();
    // The drawn part must span more than an eighth of the place. For Label1 that is 278 * 76 / 8 =
    // 2641 square pixels, so a label that draws nothing fails.
    EXPECT_GT(drawn.width() * drawn.height(), p.rect.width() * p.rect.height() / 8);
    if (p.centred) {
      EXPECT_LE(std::abs(drawn.center().x() - p.rect.center().x()), 3);
    }
  }
  // Ink outside all the places fails too, which catches a control that should be hidden or has
  // moved.
  EXPECT_TRUE((ink - expected).isEmpty())
      << "drawn elsewhere: " << (ink - expected).boundingRect().x() << "," << (ink - expected).boundingRect().y();
  // QFontInfo names the font Qt really uses, while the label's font() gives only the one asked
  // for.
  EXPECT_EQ(QFontInfo(c.Label1->font()).family(), QString::fromUtf8(kHeiFace));
}

TEST_F(Login, APlaqueShowsOnlyBehindItsTextWhileTheTextShows) {
  const QImage picture(QString::fromUtf8(kStartPictureResource.data(), kStartPictureResource.size()));
  struct Plaque {
    const char* what;
    QRect place;
    CaptionLabel* label;
    int labelLeft;  // where the label stands when its plaque shows
  };
  const Plaque plaques[] = {
      {"进入战场", {326, 260, 146, 40}, c.Label6, 336},
      {"the player's hint", {96, 252, 142, 26}, c.Label3, 104},
      {"the computer's hint", {560, 252, 142, 26}, c.Label3, 568},
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* shown;  // the plaque that shows, or none
  };
  // The steps build on each other: each starts from the state the one before it left, so their
  // order cannot change.
  const Step steps[] = {
      {"nothing open", [] {}, nullptr},
      {"the player's box open",
       [&] {
         Click(c.Label1);
         Commit(c.Text1, "张三");
       },
       "the player's hint"},
      {"the player's name set", [&] { QTest::keyClick(c.Text1, Qt::Key_Return); }, nullptr},
      {"the computer's box open", [&] { Click(c.Label2); }, "the computer's hint"},
      {"both names set",
       [&] {
         Commit(c.Text2, "李四");
         QTest::keyClick(c.Text2, Qt::Key_Return);
       },
       "进入战场"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    const QImage shot = w.grab().toImage();
    for (const Plaque& p : plaques) {
      SCOPED_TRACE(p.what);
      // The null test comes first because a std::string cannot be made from a null pointer.
      const bool shown = s.shown && std::string(s.shown) == p.what;
      if (!shown) {
        // A hidden plaque must leave the picture exactly as it is, pixel for pixel.
        EXPECT_EQ(shot.copy(p.place), picture.copy(p.place));
        continue;
      }
      ASSERT_TRUE(p.label->isVisible());
      // The two hints share one label, so being visible does not tell whose hint it is; its
      // position does.
      ASSERT_EQ(p.label->x(), p.labelLeft);
      // The plaque's face around its white text, clear of the plaque's rim.
      const QRegion face = QRegion(p.place.adjusted(3, 3, -3, -3)) - p.label->geometry();
      for (const QRect& r : face) {
        EXPECT_NE(shot.copy(r), picture.copy(r));
        EXPECT_GE(test::LowestContrast(0xFFFFFFFF, shot, r), 4.5);
      }
    }
  }
}

}  // namespace
}  // namespace qf
