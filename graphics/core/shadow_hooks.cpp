/*
 * Keeps one record per hooked window, holding its handler and a table of wanted messages, and
 * filters what the window system delivers. sc_Subclass makes the record with an empty table, so
 * nothing reaches the handler until sc_HookMsg adds a message. Table changes go through current_,
 * which zMap_hWnd must set first. Misuse is reported through zReportError rather than thrown.
 */
#include "graphics/core/shadow_hooks.h"

#include <cstdio>
#include <string>

#include "platform/core/event_log.h"

namespace qf {

namespace {

constexpr std::string_view kClassName = "aShadow";

// Eight hex digits and the terminator fill the buffer exactly: -1 becomes FFFFFFFF, 0x47 becomes
// 47.
std::string UpperHex(std::int32_t value) {
  char text[9];
  std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
  return text;
}

}  // namespace

void zReportError(ShadowSystem& system, std::string_view routine, std::string_view message) {
  const std::string where = std::string(kClassName) + "." + std::string(routine);
  LogSystemEvent(where + ": " + std::string(message));
  system.ShowMessage({std::string(message) + ".", "Error in " + where, MessageIcon::Warning, MessageButtons::Ok});
}

// Walks the entries from 1: a freed entry (0) is reused, and the first number beyond count_
// extends the table. With count_ = 2, a new message and no freed entry, it goes into entry 3 and
// count_ becomes 3.
bool MessageTable::Add(std::int32_t message) {
  if (message == kAllMessages) {
    count_ = -1;
    return true;
  }
  if (count_ == -1) return true;  // all messages are in the table already
  if (count_ >= kEntries) return false;
  for (int number = 1; number <= kEntries; ++number) {
    std::int32_t& entry = entries_[static_cast<std::size_t>(number - 1)];
    if (number > count_) {
      entry = message;
      count_ = number;
      return true;
    }
    if (entry == 0) {
      entry = message;
      return true;
    }
    if (entry == message) return true;
  }
  return true;
}

bool MessageTable::Delete(std::int32_t message) {
  if (message == kAllMessages) {
    // Old values stay in the array, but searches stop at count_ and Add overwrites them as the
    // table grows again.
    count_ = 0;
    return true;
  }
  for (int number = 1; number <= count_; ++number) {
    std::int32_t& entry = entries_[static_cast<std::size_t>(number - 1)];
    if (entry == message) {
      // count_ stays as it is, because entries after the freed one are still in use and must be
      // reached by Holds.
      entry = 0;
      return true;
    }
  }
  return false;
}

bool MessageTable::Holds(std::int32_t message) const {
  if (count_ == -1) return true;
  for (int number = 1; number <= count_; ++number) {
    if (Entry(number) == message) return true;
  }
  return false;
}

bool ShadowHooks::sc_Subclass(WindowHandle window, Handler handler) {
  if (!system_.IsWindow(window)) {
    zReportError(system_, "sc_Subclass", "Invalid window handle");
    return false;
  }
  started_ = true;
  if (Find(window)) {
    zReportError(system_, "sc_Subclass", "Window handle is already subclassed");
    return false;
  }
  records_.push_back({window, std::move(handler), {}});
  // The hook captures the window and not the record, since records_ moves its elements when it
  // grows or one is erased.
  system_.Hook(window, [this, window](const WindowMessage& m) { Dispatch(window, m); });
  return true;
}

void ShadowHooks::sc_HookMsg(WindowHandle window, std::int32_t message) {
  if (zMap_hWnd(window)) zAddMsg(message);
}

void ShadowHooks::sc_UnSubclass(WindowHandle window) {
  if (!started_) {
    zReportError(system_, "sc_UnSubclass", "Window handle isn't subclassed");
    return;
  }
  // Besides checking the window, this makes it current, so that the zDelMsg below empties the
  // right table.
  if (!zMap_hWnd(window)) return;
  zDelMsg(MessageTable::kAllMessages);
  system_.Unhook(window);
  // The pointer from Find minus the start of the vector gives the record's index. It is looked up
  // before the erase, which invalidates such pointers.
  records_.erase(records_.begin() + (Find(window) - records_.data()));
}

void ShadowHooks::sc_ReleaseAll() {
  if (!started_) return;
  while (!records_.empty()) sc_UnSubclass(records_.back().window);
  started_ = false;
}

ShadowHooks::HookRecord* ShadowHooks::Find(WindowHandle window) {
  for (HookRecord& r : records_) {
    if (r.window == window) return &r;
  }
  return nullptr;
}

bool ShadowHooks::zMap_hWnd(WindowHandle window) {
  if (!started_) {
    zReportError(system_, "zMap_hWnd", "Subclassing hasn't been started");
    return false;
  }
  if (!Find(window)) {
    zReportError(system_, "zMap_hWnd", "Window handle isn't subclassed");
    return false;
  }
  // Stored as a handle and looked up again on use, so it survives changes to records_.
  current_ = window;
  return true;
}

void ShadowHooks::zAddMsg(std::int32_t message) {
  HookRecord* record = Find(current_);
  if (record && !record->before.Add(message)) {
    zReportError(system_, "zAddMsg",
                 "Message table overflow. Either increase the value of Const MSG_ENTRIES or use "
                 "ALL_MESSAGES instead of specific message values");
  }
}

void ShadowHooks::zDelMsg(std::int32_t message) {
  HookRecord* record = Find(current_);
  if (record && !record->before.Delete(message)) {
    zReportError(system_, "zDelMsg", "Message &H" + UpperHex(message) + " not found in table");
  }
}

void ShadowHooks::Dispatch(WindowHandle window, const WindowMessage& message) {
  const HookRecord* record = Find(window);
  // A message arriving after the record has gone is dropped here, as is one the table does not
  // hold.
  if (!record || !record->before.Holds(message.message)) return;
  const Handler handler = record->handler;  // the record may go while the handler runs
  handler(window, message);
}

}  // namespace qf
