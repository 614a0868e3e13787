// The program-wide start of drawing (InitGDIPlus and TerminateGDIPlus of the
// module mGdip): started once on first use; a failed start tells the user and
// ends the program.
#pragma once

#include <functional>
#include <string_view>

namespace qf {

inline constexpr std::string_view kDrawingStartErrorTitle = "初始化错误";
inline constexpr std::string_view kDrawingStartErrorText = "GDI+ 初始化错误。程序即将关闭。";

// InitGDIPlus: starts drawing unless it runs. Returns 0 when it was running
// already, else the start's status (0 = started). When the start fails it shows
// the error box ("初始化错误", error icon, OK) and, once the box is closed, ends
// the program at once: no window's unload runs.
int StartDrawing();
// TerminateGDIPlus: stops drawing if it runs.
void StopDrawing();
bool DrawingRunning();

// What a start does and how the program ends; tests replace them. An empty
// member stands for the real one.
struct DrawingStartHooks {
  std::function<int()> start;  // the start's status, 0 = started
  std::function<void()> endProgram;
};
void SetDrawingStartHooks(DrawingStartHooks hooks);

}  // namespace qf
