#pragma once

// Drives a window the way a pupil does, for the tests: real mouse clicks and
// key presses through the backend's own input path, so that what a test
// does a pupil can do too.

#include "Controls.h"

#include <functional>
#include <string>

namespace Testing {

// Undo is Ctrl+Z.
enum class TKey { Tab, BackTab, Space, Enter, KeypadEnter, Backspace, Escape, Undo };

// Shows the form and waits until it is on the screen and painted. On a
// loaded machine a new window may take seconds to map.
bool ShowAndWait(TForm& form, int milliseconds = 60000);

// Closes the window as the pupil does with the ✕ of its title bar or
// Alt+F4: the window system asks the window to close.
void CloseWindow(TForm& form);

// A left click in the middle of the control. On Win32 a second click at
// the same place soon after is a double click, as with a mouse.
void Click(TControl& control);

// A key pressed and released in whatever control has the focus.
void Press(TKey key);

// Types the text, one character at a time (Cyrillic letters included), into
// whatever control has the focus.
void Type(const std::string& text);

// Puts the text on the clipboard and pastes it with Ctrl+V into whatever
// control has the focus.
void Paste(const std::string& text);

// Handles the events that are waiting.
void ProcessMessages();

// Handles events until the condition holds or the time is up; true when it
// holds.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 10000);

} // namespace Testing
