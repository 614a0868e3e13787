// A window system for the drop shadow's tests: one window to shadow, strip
// windows that remember their place, picture and visibility, and a record of
// the message boxes.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "graphics/core/shadow_system.h"

namespace qf::test {

struct FakeStrip {
  WindowHandle owner = 0;
  ShadowRect place;
  StripPicture picture;
  int transparency = -1;  // -1: never drawn
  int draws = 0, moves = 0;
  bool shown = false;
};

class FakeShadowSystem final : public ShadowSystem {
 public:
  static constexpr WindowHandle kWindow = 1;

  bool LayeredWindows() const override { return layered; }
  bool HasThemes() const override { return themes; }
  int ScreenDepth() const override { return depth; }
  std::uint32_t SystemColor(std::uint32_t index) const override { return 0x00102030 + index; }

  bool IsWindow(WindowHandle w) const override { return w == kWindow; }
  bool IsWindowVisible(WindowHandle w) const override { return w == kWindow && visible; }
  void Hook(WindowHandle w, std::function<void(const WindowMessage&)> h) override {
    hooked = w;
    hook = std::move(h);
  }
  void Unhook(WindowHandle w) override {
    if (w == hooked) hook = nullptr;
  }

  WindowHandle CreateStrip(WindowHandle owner) override {
    const WindowHandle h = nextHandle++;
    strips[h].owner = owner;
    made.push_back(h);
    return h;
  }
  void DestroyStrip(WindowHandle strip) override {
    strips.erase(strip);
    destroyed.push_back(strip);
  }
  void UpdateStrip(WindowHandle strip, const ShadowRect& place, const StripPicture& picture,
                   std::uint8_t transparency) override {
    FakeStrip& s = strips.at(strip);
    s.place = place;
    s.picture = picture;
    s.transparency = transparency;
    ++s.draws;
  }
  void MoveStrip(WindowHandle strip, const ShadowRect& place) override {
    strips.at(strip).place = place;
    ++strips.at(strip).moves;
  }
  void ShowStrip(WindowHandle strip, bool show) override { strips.at(strip).shown = show; }
  void ShowMessage(const Message& m) override { messages.push_back(m); }

  // A message of the window through its hook, if it has one.
  void Send(const WindowMessage& m) {
    if (hook) hook(m);
  }
  // The window reports its place: moved, sized, shown (visible) or hidden.
  void Report(std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy, std::uint32_t flags = 0) {
    if (flags & kSwpShowWindow) visible = true;
    if (flags & kSwpHideWindow) visible = false;
    const WindowPos pos{kWindow, 0, x, y, cx, cy, flags};
    Send({kWmWindowPosChanged, 0, &pos});
  }
  // The strips of the last four made, in the order right, bottom, left, top.
  FakeStrip& Strip(ShadowStrip s) { return strips.at(made.at(made.size() - 4 + static_cast<std::size_t>(s))); }
  int Draws() const {
    int n = 0;
    for (const auto& [h, s] : strips) n += s.draws;
    return n;
  }

  bool layered = true;
  bool themes = true;
  int depth = 24;
  bool visible = false;
  WindowHandle hooked = 0;
  std::function<void(const WindowMessage&)> hook;
  WindowHandle nextHandle = 100;
  std::map<WindowHandle, FakeStrip> strips;
  std::vector<WindowHandle> made, destroyed;
  std::vector<Message> messages;
};

}  // namespace qf::test
