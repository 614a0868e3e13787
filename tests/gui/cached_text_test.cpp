// Texts laid out and kept paragraph by paragraph draw the pixels that the text
// painter draws, and a line added to a long text leaves the others as they were.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <set>

#include "battle_window/cached_text.h"
#include "battle_window/form/hud_texts.h"
#include "battle_window/form/skill_slots.h"
#include "battle_window/form/status_icons.h"
#include "graphics/text_painter.h"
#include "tests/support/drawn_duel.h"
#include "tests/support/test_battle.h"

namespace qf {
namespace {

constexpr QRgb kPicture = 0xFFA0B0C0;

QImage Picture() {
  QImage image(kDisplayWidth, kDisplayHeight, QImage::Format_RGB32);
  image.fill(kPicture);
  return image;
}

// Composes the list over a fresh plain picture, with the whole image as the area to redraw, so the
// result depends on the list alone and can be compared with a painted reference.
QImage Placed(const DisplayList& list) {
  QImage image = Picture();
  Recompose(image, Picture(), list, {image.rect()});
  return image;
}

// One text with the style and rectangle it is drawn in, handed alike to the text painter and to
// the cached texts. `what` only labels a failure and may be empty.
struct Call {
  const char* what;
  std::string text;
  TextStyle style;
  QRect rect;
};

// Splitting the result at its line breaks gives an empty line, the round, another empty line and
// then the `lines` entries, so entry i is paragraph 3 + i. The damage, 1000, 1037, 1074 and so on,
// makes each entry different, so none can pass for another in the cache.
std::string Log(int lines) {
  std::string log = "\n【第12回合】\n";
  for (int i = 0; i < lines; ++i) {
    log += "\n【暴击伤害】张三对李四施放了毒性攻击，造成了" + std::to_string(1000 + 37 * i) +
           "点伤害，李四中毒了，将在接下来的三个回合里每回合损失生命值。";
  }
  return log;
}

TEST(CachedTexts, DrawThePixelsOfTheTextPainter) {
  // The rectangle ends at y 108 + 457 = 565, a little below the window's 560, so texts that run
  // off the bottom are compared as well.
  const QRect log(10, 108, 993, 457);
  // clang-format off
  const Call calls[] = {
      {"the opening log", "\n\n\n\n\n战场将在3秒后打开，请做好准备。", {"楷体", "黑色", 18, false, true}, log},
      {"a log that wraps and runs below the window", Log(30), {"楷体", "黑色", 18, false, true}, log},
      {"the log in Song", Log(8), {"宋体", "黑色", 18, false, true}, log},
      {"empty lines, spaces, a tab and a carriage return", "\n \n甲\t乙\r丙\n\n", {"楷体", "黑色", 18, false, true}, log},
      {"a victory at the end", "\n【第3回合】\n\n恭喜【李四】获得了胜利！", {"楷体", "黑色", 18, false, true}, log},
      {"skill details that wrap from the left",
       "对敌人造成攻击力150%的伤害，并使其中毒3回合，每回合损失生命值，并且攻击力下降，持续整整三个回合之久。",
       {"楷体", "黑色", 16, false, false}, {232, 517, 775, 540}},
      {"a title running off the window", "【毒性攻击】3级 耗魔：120", {"楷体", "黄色", 16, false, false},
       {232, 498, 1000, 510}},
      {"a bold level", "4", {"楷体", "黄色", 12, true, true}, {130, 548, 135, 552}},
      {"health", "17321/31234", {"楷体", "蓝色", 12, false, true}, {510, 46, 580, 55}},
      {"health below 0", "-5/31234", {"楷体", "蓝色", 12, false, true}, {130, 46, 190, 55}},
      {"a number too wide for its line", "1234567890/1234567890", {"宋体", "黑色", 12, false, true}, {66, 112, 60, 30}},
      {"a status count in Song", "600", {"宋体", "黑色", 12, false, true}, {447, 112, 457, 30}},
      {"rounds left in Hei", "3", {"黑体", "白色", 25, false, true}, {87, 512, 107, 550}},
      {"quit in a short rectangle", "退出游戏", {"宋体", "黑色", 14, false, true}, {334, 80, 349, 20}},
      {"nothing", "", {"楷体", "黑色", 18, false, true}, log},
  };
  // clang-format on
  CachedTexts texts;
  // One CachedTexts serves all the cases, so a layout wrongly reused for another text, style or
  // rectangle would show up as a difference in pixels.
  for (const Call& c : calls) {
    SCOPED_TRACE(c.what);
    QImage want = Picture();
    {
      // The braces end the painter before the reference image is compared.
      QPainter painter(&want);
      painter.setRenderHint(QPainter::Antialiasing);
      TextPainter().DrawText(painter, c.text, c.style.font, c.style.colour, c.style.sizePx, c.style.bold,
                             c.style.centred, c.rect.x(), c.rect.y(), c.rect.width(), c.rect.height());
    }
    // Each way of placing runs twice with a new list: the first pass lays the text out, the second
    // must give the same pixels from what was kept.
    for (const bool byLine : {false, true}) {
      for (int time = 0; time < 2; ++time) {  // laid out, then kept
        DisplayList list;
        if (byLine) {
          texts.PlaceByLine(list, 0, 99, c.text, c.style, c.rect);
        } else {
          texts.Place(list, 0, c.text, c.style, c.rect);
        }
        EXPECT_EQ(Placed(list), want) << (byLine ? "by line" : "whole") << ", time " << time;
      }
    }
  }
}

// Every text that a duel shows, in both faces: the log line by line as it
// grows, the numbers, the skill details, the status counts and the rounds left,
// each with the rectangle and style it is drawn in, over the game's picture.
TEST(CachedTexts, EveryTextOfADuelDrawsThePixelsOfTheTextPainter) {
  test::TestBattle battle;
  Battle& b = battle.b;
  b.Main();
  std::set<std::string> seen;
  std::vector<Call> calls;
  // Collects each distinct text once, since successive states repeat most of what they show. The
  // last part of the key packs x and width into one number: x 510 and width 580 give 51000580.
  // Texts that differ only in y, height, weight or centring count as the same.
  const auto add = [&](std::string text, TextStyle style, QRect rect) {
    const std::string key = text + '|' + std::string(style.font) + std::to_string(style.sizePx) +
                            std::string(style.colour) + std::to_string(rect.x() * 100000 + rect.width());
    if (seen.insert(key).second) calls.push_back({"", std::move(text), style, rect});
  };
  const QRect roundsLeft[kSkillSlots] = {{52, 512, 72, 540}, {87, 512, 107, 550}, {122, 512, 142, 550}};
  for (const test::DrawnState& state : test::RecordDrawnDuel(5)) {
    for (const bool kai : {true, false}) {
      test::Restore(b, state);
      // Set after Restore, so that the restored state cannot overrule it, and before HudTexts, so
      // that the texts are listed for this face.
      b.window.HasKaiTiFont = kai;
      for (const HudText& t : HudTexts(b)) {
        add(t.Text, {t.Font, t.Colour, t.Size, t.Bold, t.Centred}, {t.X, t.Y, t.Width, t.Height});
      }
      for (const Side side : kSides) {
        const StatusIconList icons = ListStatusIcons(b[side].status);
        // The first empty icon name ends the list. The bound is tested first, so the array is not
        // read past its last slot.
        for (int slot = 0; slot < kStatusSlots && !icons.Icons[slot].empty(); ++slot) {
          const StatusSlotPlace at = StatusSlotAt(side, slot);
          add(std::to_string(icons.Counts[slot]), {"宋体", "黑色", 12, false, true},
              {at.NumberX, kStatusNumberY, at.NumberWidth, kStatusNumberHeight});
        }
      }
      // Skill slots are numbered from 1 while roundsLeft is indexed from 0, hence the slot - 1
      // below.
      for (int slot = 1; slot <= kSkillSlots; ++slot) {
        const SkillSlotView view = ViewSkillSlot(b, slot);
        if (view.OnCooldown)
          add(std::to_string(view.RoundsLeft), {"黑体", "白色", 25, false, true}, roundsLeft[slot - 1]);
      }
    }
  }
  // Guards against a pass with hardly anything compared, should the recorded duel yield few texts.
  ASSERT_GT(calls.size(), 300u);

  QImage picture(QStringLiteral(QF_ASSET_DIR "/Pic/Background/Background_1.jpg"));
  ASSERT_FALSE(picture.isNull());
  // One fixed pixel format for both images, so that comparing them is a comparison of colours.
  picture = picture.convertToFormat(QImage::Format_RGB32);
  QImage want = picture.copy(), got = picture.copy();
  CachedTexts texts;
  int differing = 0;
  for (const Call& c : calls) {
    // Only the rectangle is drawn in; it is made clean again for each text.
    const QRect area = c.rect & kDisplayRect;
    // An empty list puts the bare picture back into the area, which removes the previous text. For
    // `got` the single Recompose below does both, cleaning the area and drawing the list.
    Recompose(want, picture, {}, {area});
    {
      QPainter painter(&want);
      painter.setRenderHint(QPainter::Antialiasing);
      TextPainter().DrawText(painter, c.text, c.style.font, c.style.colour, c.style.sizePx, c.style.bold,
                             c.style.centred, c.rect.x(), c.rect.y(), c.rect.width(), c.rect.height());
    }
    DisplayList list;
    texts.PlaceByLine(list, 0, 99, c.text, c.style, c.rect);
    Recompose(got, picture, list, {area});
    // The count goes up for each text that differs, but only the first five are reported one by
    // one; the final check gives the total.
    if (want.copy(area) != got.copy(area) && differing++ < 5) {
      ADD_FAILURE() << "differs: " << c.style.font << " " << c.style.sizePx << " \"" << c.text << "\"";
    }
  }
  EXPECT_EQ(differing, 0) << "of " << calls.size();
}

// The latest known colour belongs to the CachedTexts object and carries over from one call to the
// next, so the order of the three calls matters.
TEST(CachedTexts, AColourNameTheyDoNotKnowDrawsWithTheLatestKnownOne) {
  CachedTexts texts;
  DisplayList list;
  texts.Place(list, 0, "国", {"黑体", "绿色", 40, true, true}, {0, 0, 80, 60});
  EXPECT_TRUE(list.empty());  // none known yet
  texts.Place(list, 0, "国", {"黑体", "黄色", 40, true, true}, {0, 0, 80, 60});
  DisplayList unknown;
  // The same arguments as in the first call, which placed nothing. Now that yellow is known they
  // must draw, so the earlier empty result may not be served again.
  texts.Place(unknown, 0, "国", {"黑体", "绿色", 40, true, true}, {0, 0, 80, 60});
  EXPECT_EQ(Placed(unknown), Placed(list));
}

TEST(CachedTexts, ALineAddedToTheLogLeavesTheLinesAboveItAsTheyWere) {
  const TextStyle style{"楷体", "黑色", 18, false, true};
  const QRect rect(10, 108, 993, 457);
  CachedTexts texts;
  DisplayList before, after;
  // With 100 as the first slot, paragraph n goes to slot 100 + n, and empty lines use up a number
  // too.
  texts.PlaceByLine(before, 100, 99, Log(3), style, rect);
  texts.PlaceByLine(after, 100, 99, Log(4), style, rect);
  // An ASSERT, because std::equal below reads as many items from `after` as `before` has.
  ASSERT_EQ(after.size(), before.size() + 1);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));  // the same pictures, in the same places
  EXPECT_EQ(after.back().slot, 100 + 6);  // a line break, the round, a line break, then the fourth line
  // Only the new line's rectangle counts as changed, so adding to a long log does not cause the
  // lines above it to be redrawn.
  EXPECT_EQ(ChangedRects(before, after), std::vector<QRect>{after.back().bounds});
}

}  // namespace
}  // namespace qf
