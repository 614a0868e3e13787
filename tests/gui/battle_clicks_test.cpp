/*
 * Drives the battle window with real Qt mouse events and checks what each click selects, casts,
 * opens, spends or drags. The fixture builds a battle on a virtual clock and shows its window;
 * tests then set fields of the battle directly, click, and read back the battle state, the labels
 * or grabbed pixels. Redraws and fades wait in the clock, so they must be advanced before the
 * screen is compared. Message boxes block the click that opens them, so their answer is arranged
 * beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <QImageReader>
#include <QTest>
#include <QTimer>

#include "battle_window/help_pictures.h"
#include "platform/qt/program_folder.h"
#include "rules/asset_names.h"
#include "tests/support/message_box_answer.h"
#include "tests/support/plain_fighters.h"
#include "tests/support/qt_battle.h"

namespace qf {
namespace {

// The battle window shown in the player's turn of round 1: 张三 holds the
// skills 5 / 38 / 13, each at level 1.
struct BattleClicks : ::testing::Test {
  // The fighters come first, as the skills and levels replace what MakePlainFighters set, and the
  // turn must stand before the window is shown. The wait for exposure matters because the mouse
  // events go to the native window.
  void SetUp() override {
    test::MakePlainFighters(b);
    player.Skills = {5, 38, 13};
    player.Levels = {1, 1, 1};
    b.turn.RoundNumber = 1;
    b.turn.PlayerTurn = true;
    battle.port.ShowBattleWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    battle.clock.Advance(1);  // the load step's redraw
  }

  // A press with `button` at `at`, a pull by (20, −10) and the release: true when
  // the window followed the mouse. The window goes back to where it was.
  bool PressAndPull(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint before = w.pos();
    QTest::mousePress(w.windowHandle(), button, {}, at);
    QTest::mouseMove(w.windowHandle(), at + QPoint(20, -10));
    QTest::mouseRelease(w.windowHandle(), button, {}, at);  // where the grip is when the window followed
    const bool moved = w.pos() != before;
    // Puts the window back so that each pull is measured from the same place.
    w.move(before);
    return moved;
  }
  void Click(QPoint at) { QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at); }
  void Click(LabelId id) { Click(w.Label(id).geometry().center()); }
  // Answers the next message box with its OK button, keeping "title|text".
  void AnswerNotice(QString& seen) {
    // Call this before the click that opens the box. The text is stored by reference, so the
    // caller's string must live until the box is answered.
    test::AnswerNextMessageBox([&seen](QMessageBox& box) {
      seen = box.windowTitle() + "|" + box.text();
      EXPECT_EQ(box.icon(), QMessageBox::Information);
      test::ClickButton(box, "确定");
    });
  }

  // Must stay the first member: the references below are bound to parts of it, and members are
  // initialised in the order they are declared.
  test::QtBattle battle{ProgramFolder()};  // the game's own pictures
  Battle& b = battle.b;
  BattleWindow& w = battle.Window();
  Fighter& player = b[Side::Player].fighter;
};

// Slots repeat every 53 pixels from x = 16: 49 columns that select, both ends included, then 4
// that belong to the window. Slot 1 thus spans 69 to 117 and the gap 118 to 121. Downwards, 500 to
// 548 select, while 499 and 549 miss. A point either selects or drags, not both.
TEST_F(BattleClicks, TheEdgesOfTheSkillBarSelectAndTheGapsDragTheWindow) {
  struct Case {
    QPoint at;
    int selected;  // kSlotNone: a gap
  };
  const Case cases[] = {
      {{16, 500}, 0},          {{64, 548}, 0},  {{65, 524}, kSlotNone},  {{68, 524}, kSlotNone},
      {{69, 500}, 1},          {{117, 548}, 1}, {{118, 524}, kSlotNone}, {{121, 524}, kSlotNone},
      {{122, 500}, 2},         {{170, 548}, 2}, {{171, 524}, kSlotNone}, {{174, 524}, kSlotNone},
      {{175, 500}, 3},         {{223, 548}, 3}, {{224, 524}, kSlotNone}, {{40, 499}, kSlotNone},
      {{200, 549}, kSlotNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y());
    // Needed for neighbouring cases in the same slot: a press on a slot that is already selected
    // would cast instead of select.
    b.window.SelectedAction = kSlotNone;
    const bool dragged = PressAndPull(c.at);
    EXPECT_EQ(b.window.SelectedAction, c.selected);
    EXPECT_EQ(dragged, c.selected == kSlotNone);
  }
  // Any button selects; only the left one drags.
  b.window.SelectedAction = kSlotNone;
  EXPECT_FALSE(PressAndPull({93, 524}, Qt::RightButton));
  EXPECT_EQ(b.window.SelectedAction, 1);
  EXPECT_FALSE(PressAndPull({300, 300}, Qt::RightButton));
}

// The first press only selects and fills in the details. The second casts, clears both and is
// passed on to the window as the start of a drag, which is why the same pull moves the window only
// then.
TEST_F(BattleClicks, AFirstClickSelectsTheAttackAndASecondCastsItAndDrags) {
  EXPECT_FALSE(PressAndPull({40, 524}));
  EXPECT_EQ(b.window.SelectedAction, kSlotNormalAttack);
  EXPECT_EQ(b.lookup.SkillDetailTitle, "普通攻击(MP:0)");
  EXPECT_TRUE(PressAndPull({40, 524}));
  EXPECT_TRUE(b.turn.PlayerActed);
  EXPECT_EQ(b.window.SelectedAction, kSlotNone);
  EXPECT_EQ(b.lookup.SkillDetailTitle, "");
  EXPECT_LT(b[Side::Computer].fighter.Health, 20000);
  EXPECT_NE(b.Main().Text1.find("张三"), std::string::npos);
}

// Outside the player's turn a slot, the free area and the help box are all dead; even dragging is
// off. CloseX staying hidden shows that the help did not open.
TEST_F(BattleClicks, OutsideTheGateAClickDoesNothing) {
  b.turn.PlayerTurn = false;  // the computer's turn
  EXPECT_FALSE(PressAndPull({40, 524}));
  EXPECT_FALSE(PressAndPull({300, 300}));
  EXPECT_FALSE(PressAndPull({500, 16}));  // the help box
  EXPECT_EQ(b.window.SelectedAction, kSlotNone);
  EXPECT_TRUE(w.Label(LabelId::CloseX).isHidden());
}

// Walks through the mode with two points: two refusals that cost nothing, one point on an
// attribute, and the last on a skill, which ends the mode by itself. Slots count from 1 after the
// attack, so slot 3 is Levels[2], while cooldowns are set by skill number.
TEST_F(BattleClicks, TheAllocationModeSpendsPointsWithItsNotices) {
  player.SkillPoints = 2;
  b.SetVisible(LabelId::Label18, true);
  Click(LabelId::Label18);
  EXPECT_TRUE(b.window.AllocationMode);
  EXPECT_EQ(w.Label(LabelId::Label18).text(), QStringLiteral("【2】点技能点数，再次点击此处退出加点状态。"));

  b[Side::Player].cooldowns.Set(5, 3);
  QString notice;
  AnswerNotice(notice);
  Click({93, 524});  // slot 1, cooling down
  EXPECT_EQ(notice, QStringLiteral("提示|技能处于【3】回合CD中,无法加点。"));
  player.Levels[2] = 4;
  AnswerNotice(notice);
  Click({199, 524});  // slot 3 at level 4, with points left
  EXPECT_EQ(notice, QStringLiteral("提示|技能点数为0或技能级数已满（4级）"));
  EXPECT_EQ(player.SkillPoints, 2);

  Click(LabelId::Label1);  // a point on the attributes
  EXPECT_EQ(player.Attack, 102);
  // Checked as a sum, so the test holds whichever of the three attributes got the point.
  EXPECT_EQ(player.Strength + player.Agility + player.Intelligence, 1);
  Click({146, 524});  // the last point on slot 2 ends the mode
  EXPECT_EQ(player.Level(2), 2);
  EXPECT_FALSE(b.window.AllocationMode);
  EXPECT_TRUE(w.Label(LabelId::Label18).isHidden());

  // The click on Label18 is bypassed to reach the mode with no points left. The attributes and the
  // skills then answer with different texts.
  b.window.AllocationMode = true;
  AnswerNotice(notice);
  Click(LabelId::Label1);
  EXPECT_EQ(notice, QStringLiteral("提示|技能点数为0。"));
  AnswerNotice(notice);
  Click({146, 524});
  EXPECT_EQ(notice, QStringLiteral("提示|技能点数为0或技能级数已满（4级）"));
}

// A skill that can't be cast may still be selected by the first click. The second click is refused
// without a message and must remove both frame and details, so the pixels are compared with a
// picture taken before the selection.
TEST_F(BattleClicks, ASecondClickThatIsRefusedTakesTheSelectionOffTheScreen) {
  struct Case {
    const char* what;
    std::function<void()> refuse;
  };
  const Case cases[] = {
      {"not learned", [this] { player.Levels[0] = 0; }},
      {"cooling down", [this] { b[Side::Player].cooldowns.Set(5, 2); }},
      {"silenced", [this] { b[Side::Player].status[SilenceTurns] = 1; }},
  };
  // The details area runs to the window's lower right corner: 229 + 778 = 1007 and 494 + 66 = 560.
  const QRect slot1(69, 500, 48, 48), details(229, 494, 778, 66);
  bool boxShown = false;  // a refusal shows no message
  // A box would block the click in its own event loop. The timer still fires there, notes the box
  // and closes it, so the test fails instead of hanging.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&boxShown] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxShown = true;
      box->reject();
    }
  });
  watch.start(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Undoes the previous case, so that each refusal has just one cause.
    player.Levels = {1, 1, 1};
    b[Side::Player].cooldowns.Set(5, 0);
    b[Side::Player].status[SilenceTurns] = 0;
    c.refuse();
    b.SetVisible(LabelId::Label13, false);
    b.RequestRedraw();
    battle.clock.Advance(1);
    const QImage unselected = w.grab().toImage();

    Click({93, 524});
    battle.clock.Advance(1);
    ASSERT_EQ(b.window.SelectedAction, 1);
    EXPECT_NE(w.grab().toImage().copy(slot1), unselected.copy(slot1));      // the frame
    EXPECT_NE(w.grab().toImage().copy(details), unselected.copy(details));  // and the details
    Click({93, 524});
    battle.clock.Advance(1);
    EXPECT_EQ(b.window.SelectedAction, kSlotNone);
    const QImage shown = w.grab().toImage();
    EXPECT_EQ(shown.copy(slot1), unselected.copy(slot1));
    EXPECT_EQ(shown.copy(details), unselected.copy(details));
    EXPECT_FALSE(b.turn.PlayerActed);
  }
  EXPECT_FALSE(boxShown);
}

// Slot 2 is a switch and differs from the other skills: refused under silence, it stays selected.
// Once the silence is gone, a further press turns it on and goes on to the drag, without using up
// the player's action.
TEST_F(BattleClicks, TheVoodooSwitchWhileSilencedKeepsTheSlotSelectedAndDoesNotDrag) {
  b[Side::Player].status[SilenceTurns] = 1;
  EXPECT_FALSE(PressAndPull({146, 524}));
  EXPECT_FALSE(PressAndPull({146, 524}));
  EXPECT_EQ(b[Side::Player].status[VoodooActive], 0);
  EXPECT_EQ(b.window.SelectedAction, 2);
  b[Side::Player].status[SilenceTurns] = 0;
  EXPECT_TRUE(PressAndPull({146, 524}));  // switched on: the click goes on to the drag
  EXPECT_EQ(b[Side::Player].status[VoodooActive], 1);
  EXPECT_FALSE(b.turn.PlayerActed);
}

// Where Label14 and the help box overlap at y = 24, the visible label gets the press and drags,
// even in the computer's turn. With the label hidden, the same point opens the help.
TEST_F(BattleClicks, TheRoundLabelTakesThePressOverTheHelpBoxAndDragsAtAnyTime) {
  b.SetVisible(LabelId::Label14, true);
  EXPECT_TRUE(PressAndPull({500, 24}));  // the label's, over the help box's bottom row
  EXPECT_TRUE(w.Label(LabelId::CloseX).isHidden());
  EXPECT_FALSE(PressAndPull({500, 24}, Qt::RightButton));
  b.turn.PlayerTurn = false;
  EXPECT_TRUE(PressAndPull({500, 50}));
  b.turn.PlayerTurn = true;
  b.SetVisible(LabelId::Label14, false);
  Click({500, 24});  // the bare help box
  EXPECT_FALSE(w.Label(LabelId::CloseX).isHidden());
}

// The share of the snapshot left after the eleven fade-in blends, 0 to 50.
double SnapshotWeight() {
  double weight = 1;
  // Each blend keeps 1 − alpha / 255 of what was there: 1 after alpha 0, 0.980 after 5, 0.942
  // after 10, and about 0.313 after 50. The help picture therefore ends at some 69 %, not at full
  // strength.
  for (int alpha = 0; alpha <= 50; alpha += 5) weight *= 1 - alpha / 255.0;
  return weight;
}

// Compares channel by channel. A help value of 255 over a snapshot value of 0 should show about
// 175. The tolerance of 3 allows for rounding to whole numbers in each of the eleven blends.
void ExpectMix(QRgb shown, QRgb help, QRgb snapshot, double snapshotWeight) {
  const auto mix = [&](int h, int s) { return h * (1 - snapshotWeight) + s * snapshotWeight; };
  EXPECT_NEAR(qRed(shown), mix(qRed(help), qRed(snapshot)), 3);
  EXPECT_NEAR(qGreen(shown), mix(qGreen(help), qGreen(snapshot)), 3);
  EXPECT_NEAR(qBlue(shown), mix(qBlue(help), qBlue(snapshot)), 3);
}

TEST_F(BattleClicks, TheHelpFadesInOverASnapshotAndOutToItAndTheNextRedrawDrawsAnew) {
  const QImage help = QImageReader(ProgramPath(QString::fromUtf8(kHelpPicture.data(), kHelpPicture.size()))).read();
  ASSERT_FALSE(help.isNull());
  constexpr QRgb kSnapshot = 0xFF3080C0;
  // One flat colour in the back image makes the snapshot's part known at each point.
  w.BackImage().fill(kSnapshot);
  const QPoint points[] = {{300, 300}, {700, 420}, {150, 200}, {990, 20}};

  Click({500, 16});
  // One blend every 20 ms, eleven in all.
  battle.clock.Advance(11 * 20);
  ASSERT_TRUE(b.window.OverlayShown);
  QImage shown = w.grab().toImage();
  for (const QPoint at : points) {
    SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
    ExpectMix(shown.pixel(at), help.pixel(at), kSnapshot, SnapshotWeight());
  }
  EXPECT_NEAR(SnapshotWeight(), 0.313, 0.001);

  Click(LabelId::CloseX);
  battle.clock.Advance(11 * 20);
  ASSERT_FALSE(b.window.OverlayShown);
  shown = w.grab().toImage();
  // Exact, unlike the fade-in: the way out has to end on the snapshot itself, with no trace of the
  // help left.
  for (const QPoint at : points) EXPECT_EQ(shown.pixel(at), kSnapshot);

  b.RequestRedraw();
  battle.clock.Advance(1);
  shown = w.grab().toImage();
  EXPECT_NE(w.BackImage().pixel(300, 300), kSnapshot);
  EXPECT_EQ(shown.pixel(300, 300), w.BackImage().pixel(300, 300));
}

// Uses the pictures without a window. A missing file counts as black, so the snapshot's 200, 100
// and 32 sink to about 63, 31 and 10, and the steps back down to 0 restore them exactly.
TEST(HelpPictures, AHelpPictureThatCannotBeReadFadesInAsBlack) {
  QImage display(1007, 560, QImage::Format_RGB32);
  display.fill(0xFFC86420);
  HelpPictures pictures;
  pictures.TakeSnapshot(display, QStringLiteral("/nonexistent/Black.jpg"));
  for (int alpha = 0; alpha <= 50; alpha += 5) pictures.FadeInStep(alpha);
  ExpectMix(pictures.Pic1().pixel(500, 300), 0xFF000000, 0xFFC86420, SnapshotWeight());
  for (int alpha = 50; alpha >= 0; alpha -= 5) pictures.FadeOutStep(alpha);
  EXPECT_EQ(pictures.Pic1().pixel(500, 300), 0xFFC86420);
}

// "No" must leave window and log as they were; "yes" must close the battle in the middle of a fade
// and bring the start window back.
TEST_F(BattleClicks, TheLeaveBoxAsksAndLeavesOnYesEvenDuringTheHelpsFade) {
  b.ReplaceLog("第一回合");
  const auto answer = [](const char* button) {
    test::AnswerNextMessageBox([button](QMessageBox& box) {
      EXPECT_EQ(box.windowTitle() + "|" + box.text(), QStringLiteral("提示|胜负未分，确定离开？"));
      EXPECT_EQ(box.icon(), QMessageBox::Question);
      test::ClickButton(box, button);
    });
  };
  answer("否");
  Click({500, 90});
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(battle.start.hidden);
  EXPECT_EQ(b.Main().Text1, "第一回合");

  // White marks the window's own display, so a leftover of the fade would show as a darker pixel.
  w.BackImage().fill(Qt::white);
  Click({500, 16});  // the help fades in
  // Stops after 100 of the 220 ms, so fade steps are still waiting when the player leaves.
  battle.clock.Advance(5 * 20);
  answer("是");
  Click({500, 90});
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(battle.start.hidden);
  EXPECT_EQ(b.Main().Text1, "");
  EXPECT_TRUE(w.Label(LabelId::CloseX).isHidden());
  EXPECT_EQ(w.grab().toImage().pixel(300, 300), 0xFFFFFFFF);  // the window's own display, not the fade's
  EXPECT_FALSE(battle.clock.RunNext());                       // nothing of the battle goes on
}

}  // namespace
}  // namespace qf
