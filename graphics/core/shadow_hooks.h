// The drop shadow's hooks on the messages of the windows it follows: per
// window a table of the messages that reach the shadow's handler before the
// window's own handling, and the error reports of the shadow's class.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "graphics/core/shadow_system.h"

namespace qf {

// zReportError: an error line "aShadow." + routine + ": " + message in the
// system's event log, then a warning box with message + "." titled
// "Error in aShadow." + routine.
void zReportError(ShadowSystem& system, std::string_view routine, std::string_view message);

// The messages that a hook hands to its handler.
class MessageTable {
 public:
  static constexpr int kEntries = 32;               // MSG_ENTRIES
  static constexpr std::int32_t kAllMessages = -1;  // ALL_MESSAGES

  // Adds a message, or makes the table take all of them. A message that is
  // there already is not added again. False: the table is full.
  bool Add(std::int32_t message);
  // Frees the message's entry, or empties the table. False: no entry holds it.
  bool Delete(std::int32_t message);
  bool Holds(std::int32_t message) const;

  // 0 empty, -1 all messages, else the number of entries in use (freed ones included).
  int Count() const { return count_; }
  // Entry 1 to kEntries; 0 is a free entry.
  std::int32_t Entry(int number) const { return entries_[static_cast<std::size_t>(number - 1)]; }

 private:
  int count_ = 0;
  std::array<std::int32_t, kEntries> entries_{};
};

class ShadowHooks {
 public:
  using Handler = std::function<void(WindowHandle, const WindowMessage&)>;

  explicit ShadowHooks(ShadowSystem& system) : system_(system) {}
  ~ShadowHooks() { sc_ReleaseAll(); }
  ShadowHooks(const ShadowHooks&) = delete;
  ShadowHooks& operator=(const ShadowHooks&) = delete;

  // Hooks the window for the handler, with an empty table. False, after an
  // error report, when it is no window or is hooked already.
  bool sc_Subclass(WindowHandle window, Handler handler);
  // Adds a message to the window's table.
  void sc_HookMsg(WindowHandle window, std::int32_t message);
  // Takes the hook off the window: its handler sees no more messages.
  void sc_UnSubclass(WindowHandle window);
  // Takes every hook off, the last made first.
  void sc_ReleaseAll();

  // Makes the window's record the current one, whose table zAddMsg and
  // zDelMsg change. False, after an error report, when it has none.
  bool zMap_hWnd(WindowHandle window);
  // A message added to or removed from the current table, with an error report
  // when the table is full or does not hold it.
  void zAddMsg(std::int32_t message);
  void zDelMsg(std::int32_t message);

 private:
  struct HookRecord {
    WindowHandle window = 0;
    Handler handler;
    MessageTable before;  // the messages handed to the handler ahead of the window
  };

  HookRecord* Find(WindowHandle window);
  // A message of a hooked window, before the window handles it.
  void Dispatch(WindowHandle window, const WindowMessage& message);

  ShadowSystem& system_;
  bool started_ = false;             // the registry exists: from the first hook to sc_ReleaseAll
  std::vector<HookRecord> records_;  // in the order they were made
  WindowHandle current_ = 0;         // the window of the current record
};

}  // namespace qf
