// Everything the user does with the mouse in the battle window: the hit boxes,
// selecting and acting, the skill-38 switch, spending skill points, the passive
// details and dragging the window.
#pragma once

namespace qf {

struct Battle;

enum class MouseButton { Left, Right, Middle };

// The click gate: the player may act and nothing closes the window's game clicks.
bool ClickGateOpen(const Battle& b);

// Form_MouseDown: the window's own boxes, in their order, at client pixels x, y.
void Form_MouseDown(Battle& b, MouseButton button, int x, int y);
// Label1_MouseDown: in allocation mode, a point goes to the attributes.
void Label1_MouseDown(Battle& b);
// Label14_MouseDown: the round label drags the window at any time.
void Label14_MouseDown(Battle& b, MouseButton button);
// Label18_Click: switches the skill-point allocation mode.
void Label18_Click(Battle& b);

}  // namespace qf
