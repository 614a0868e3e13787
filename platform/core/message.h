// A modal message box as the game asks for one: its text, title, icon and
// buttons, and the button that closed it.
#pragma once

#include <string>

namespace qf {

enum class MessageIcon { Information, Question, Critical, Warning };
enum class MessageButtons { Ok, YesNo };
enum class MessageResult { Ok, Yes, No };

struct Message {
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::Information;
  MessageButtons buttons = MessageButtons::Ok;
};

}  // namespace qf
