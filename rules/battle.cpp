/*
 * Carries the rules' writes to the battle window's captions, log and sound. Captions and
 * visibility are stored in MainControls before the port is notified, so a window that reads them
 * back finds the new value. Access goes through Main(), so the first write may create the window.
 */
#include "rules/battle.h"

#include "rules/round_start.h"

namespace qf {

MainControls::MainControls(TimerEngine& engine)
    : Timer1(engine, "Main.Timer1", 1000),
      Timer2(engine, "Main.Timer2", 1),
      Timer3(engine, "Main.Timer3", 1),
      Timer4(engine, "Main.Timer4", 1000),
      Timer5(engine, "Main.Timer5", 1),
      Timer6(engine, "Main.Timer6", 2000),
      Timer7(engine, "Main.Timer7", 300),
      Timer8(engine, "Main.Timer8", 300),
      Timer9(engine, "Main.Timer9", 20),
      Timer10(engine, "Main.Timer10", 20) {}

LabelState& MainControls::Label(LabelId id) {
  switch (id) {
    case LabelId::Label1: return Label1;
    case LabelId::Label2: return Label2;
    case LabelId::Label13: return Label13;
    case LabelId::Label14: return Label14;
    case LabelId::Label18: return Label18;
    case LabelId::CloseX: return CloseX;
  }
  return Label13;
}

Battle::Battle(WindowPort& p, Random& r, TimerEngine& engine) : port(p), rng(r), main_(engine) {}

void Battle::Load() {
  // Set before the window is created: a Main() call from CreateBattleWindow or onMainLoad would
  // otherwise enter Load again without end.
  mainLoaded_ = true;
  port.CreateBattleWindow();
  if (onMainLoad) onMainLoad();
}

void Battle::SetCaption(LabelId id, std::initializer_list<std::string_view> parts) {
  // Built aside, so that a part may show the caption being replaced.
  captionScratch_.clear();
  for (const std::string_view part : parts) captionScratch_.append(part);
  // The parts are no longer needed after this swap, so captions set inside Label14_Change can
  // reuse the scratch buffer.
  Main().Label(id).Caption.swap(captionScratch_);
  port.LabelChanged(id);
  // Main.Label14_Change: writing the round number starts the round, inside the write.
  if (id == LabelId::Label14) Label14_Change(*this);
}

void Battle::SetVisible(LabelId id, bool visible) {
  Main().Label(id).Visible = visible;
  port.LabelChanged(id);
}

void Battle::Log(std::initializer_list<std::string_view> parts) {
  std::string& log = Main().Text1;
  // Text is appended in place, unlike a caption, so no part may be a view into Text1.
  log.append(kLineBreak);
  const std::size_t start = log.size();
  for (const std::string_view part : parts) log.append(part);
  // The handler gets the text without its leading line break, as a view that the next log write
  // may invalidate.
  if (onLogWritten) onLogWritten(std::string_view(log).substr(start));
}

void Battle::ReplaceLog(std::initializer_list<std::string_view> parts) {
  std::string& log = Main().Text1;
  log.clear();
  for (const std::string_view part : parts) log.append(part);
  if (onLogWritten) onLogWritten(Main().Text1);
}

void Battle::PlaySound(std::string_view file) {
  if (port.SoundOn()) port.PlaySound(file);
}

}  // namespace qf
