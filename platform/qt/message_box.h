// Message boxes: the title, icon and buttons of a Message, in the button texts
// of a Chinese system (是 / 否, 确定).
#pragma once

#include "platform/core/message.h"

class QWidget;

namespace qf {

// Shows the message as an application-modal box and waits for an answer. Its
// modal loop goes on delivering the ticks of the other timers. The parent (by
// default the active window) only places the box. Closing a Yes/No box without
// choosing answers No.
MessageResult ShowMessageBox(const Message& message, QWidget* parent = nullptr);

}  // namespace qf
