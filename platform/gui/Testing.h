#pragma once

// Drives a window the way a pupil does, for the tests: real mouse clicks and
// key presses through the backend's own input path, so that what a test
// does a pupil can do too.

#include "Controls.h"

#include <functional>
#include <string>
#include <vector>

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

// A picture in red, green and blue, row after row from the top left.
struct TImage {
    int Width = 0;
    int Height = 0;
    std::vector<TColor> Pixels;

    TColor At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// The control's area as the screen shows it, whatever stands over it, in
// the screen's pixels: all of a window's client area, all of a label's
// bounds.
TImage Grab(const TControl& control);

// A message box as it stands on the screen: its title, its message as the
// pupil reads it, and its picture.
struct TMessageBoxView {
    std::string Title;
    std::string Text;
    TImage Picture;
};

// Runs `open`, which opens a message box and waits in it (the error box,
// the question box). While the box is open `look` is shown it, again and
// again until it returns true or the time is up; then the box is answered
// with Enter, as a pupil does. True when a box opened and `look` was
// content with it.
bool WatchMessageBox(const std::function<void()>& open,
                     const std::function<bool(const TMessageBoxView&)>& look,
                     int milliseconds = 10000);

// Whether a screen reader finds the control among the children of its form
// or group box, as the platform's accessibility interface gives them.
bool ScreenReaderFinds(const TControl& control);

// The window's status as a screen reader finds it in the control: the
// control's name, when it stands among the children of its form or group
// box with the role of a status that is not said as it changes; empty
// otherwise.
std::string StatusFound(const TControl& control);

// Listens from now on, as a screen reader does, for what the program has
// it say unasked (TLabel::Announce), and forgets what was heard before.
void StartHearing();
// What was heard since StartHearing, oldest first, as a screen reader
// reads it from the platform's accessibility layer.
std::vector<std::string> Heard();

// Handles the events that are waiting.
void ProcessMessages();

// Handles events until the condition holds or the time is up; true when it
// holds.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 10000);

} // namespace Testing
