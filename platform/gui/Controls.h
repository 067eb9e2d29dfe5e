#pragma once

// The controls of our GUI class library: a form, labels, edit boxes,
// buttons, a group box and a timer. Texts are UTF-8, positions and sizes are
// design-time pixels (96 per inch), which the backend scales to the screen.
// A backend (platform/gui/qt, platform/gui/win32) gives each control its
// native counterpart, its THandle, and defines the members that reach it.

#include "Graphics.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using TNotifyEvent = std::function<void()>;

class TForm;
class TWinControl;

// Something a form owns and finds by its name: a control or a timer.
class TComponent {
public:
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    virtual ~TComponent() = default;

    const std::string& Name() const { return FName; }

protected:
    explicit TComponent(std::string name) : FName(std::move(name)) {}

private:
    std::string FName;
};

// A control on a form: where it stands, whether it shows, how its text looks.
class TControl : public TComponent {
public:
    struct THandle; // the backend's native control

    ~TControl() override;

    TWinControl* Parent() const { return FParent; }

    void SetBounds(const TRect& bounds);
    TRect Bounds() const;
    int Left() const { return Bounds().Left; }
    int Top() const { return Bounds().Top; }
    int Width() const { return Bounds().Width; }
    int Height() const { return Bounds().Height; }

    // Its own visibility; Showing() is true when it and all its parents are
    // visible, so that it is on the screen.
    void SetVisible(bool visible);
    bool Visible() const;
    bool Showing() const;
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    void SetEnabled(bool enabled);
    bool Enabled() const;

    // The font, its colour included, as the control draws its text.
    void SetFont(const TFont& font);
    TFont Font() const;
    void SetFontColor(TColor color);

    // Fills the control's background; a control without a colour of its own
    // shows its parent's.
    void SetColor(TColor color);

    // Whether the keyboard reaches the control with Tab and it can take the
    // focus at all.
    void SetTabStop(bool tabStop);
    bool TabStop() const;
    void SetFocus();
    bool Focused() const;

    // What a screen reader says of the control.
    void SetAccessibleName(const std::string& name);
    std::string AccessibleName() const;
    void SetAccessibleDescription(const std::string& description);
    std::string AccessibleDescription() const;

    THandle& Handle() const { return *FHandle; }

protected:
    TControl(TWinControl* parent, std::string name);
    void Attach(std::unique_ptr<THandle> handle);

    // Runs after every change of the font.
    virtual void FontChanged() {}

private:
    // The backend's: the native control draws its text in the font.
    void SetNativeFont(const TFont& font);

    TWinControl* FParent;
    std::unique_ptr<THandle> FHandle;
};

// A control that holds others: the form and the group box.
class TWinControl : public TControl {
protected:
    using TControl::TControl;
};

class TEdit;

// A line of text, or a word-wrapped paragraph. An autosized label takes the
// size of its text after every change of its caption or font.
class TLabel : public TControl {
public:
    TLabel(TWinControl& parent, std::string name);

    void SetCaption(const std::string& caption);
    std::string Caption() const;

    void SetAutoSize(bool autoSize);
    bool AutoSize() const { return FAutoSize; }
    void SetWordWrap(bool wordWrap);
    bool WordWrap() const;

    // A decorative label is drawn as any other, and no screen reader finds
    // it: it is a piece of a picture that another control says whole.
    void SetDecorative(bool decorative);
    bool Decorative() const;

    // The box the label stands for, as a label before a box does: a screen
    // reader finds the label as the box's, and does not read it again as a
    // text of its own among those around the box. The box is still said by
    // its own accessible name.
    void SetLabelFor(TEdit& box);

    // A status label tells how the window stands, as the time left does: a
    // screen reader finds it as the window's status, which its user may
    // ask for at any moment, and says none of its changes unasked.
    void SetStatus(bool status);
    bool Status() const;

    // The room the caption needs in the label's font: on one line, or
    // wrapped at the given width.
    TSize TextExtent() const;
    TSize TextExtent(int wrapWidth) const;

    // Has a screen reader say the label now, once: its accessible name, or
    // its caption where it has none. Politely, after what the reader is
    // saying, wherever the focus is, which stays where it is. Changes of
    // the caption or the name alone are not said.
    void Announce();

private:
    // The backend's: the label shows the caption.
    void SetNativeCaption(const std::string& caption);
    void FontChanged() override { Fit(); }
    void Fit();

    bool FAutoSize = false;
};

// A box to type a line into.
class TEdit : public TControl {
public:
    TEdit(TWinControl& parent, std::string name);

    void SetText(const std::string& text);
    std::string Text() const;
    void SelectAll();
    std::string SelText() const;

    // A read-only box still shows its text, which can be selected and
    // copied, and takes the focus; nothing typed, pasted, cut or undone
    // changes it.
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const;

    // The most characters the box takes: typing or pasting stops there.
    void SetMaxLength(int characters);
    int MaxLength() const;
};

// A push button: a click, Space or Enter while it has the focus presses it.
class TButton : public TControl {
public:
    TButton(TWinControl& parent, std::string name);

    void SetCaption(const std::string& caption);
    std::string Caption() const;

    // Presses the button: runs OnClick under the application's guard. A
    // press that arrives while an error box is open, or while the button is
    // disabled or not showing, is ignored.
    void Click();

    TNotifyEvent OnClick;
};

// A framed area with a title that holds controls.
class TGroupBox : public TWinControl {
public:
    TGroupBox(TWinControl& parent, std::string name);

    void SetCaption(const std::string& caption);
    std::string Caption() const;
};

// Fires OnTimer every Interval milliseconds while enabled; the event comes
// through the message loop like a click. The interval is counted by TClock,
// which runs on while the computer sleeps: a timer whose time came in a
// sleep fires within a second of waking, and before the program handles
// any key or click. A timer of interval 0 fires whenever the program has
// nothing else to do, and never while a window it has shown still waits to
// be painted.
class TTimer : public TComponent {
public:
    struct THandle;

    TTimer(TForm& owner, std::string name);
    ~TTimer() override;

    void SetInterval(int milliseconds);
    int Interval() const { return FInterval; }
    void SetEnabled(bool enabled);
    bool Enabled() const { return FEnabled; }
    // The time until the interval is up, by TClock: what is left of it
    // after a sleep too. 0 while disabled, and for an interval of 0.
    std::chrono::milliseconds Remaining() const;

    TNotifyEvent OnTimer;

    // The backend calls these. Its own timer went off: OnTimer runs, under
    // the application's guard, if the interval is up.
    void Elapsed();
    // Every timer whose interval is up fires; before a key or a click.
    static void FireDue();

private:
    // Sets the backend's own timer for the time left, in steps of at most
    // kStep: the system's timers do not count a sleep.
    void Arm();
    // The backend's: its timer goes off after the milliseconds and again
    // every as many after, or for 0 whenever the program is idle.
    void Start(int milliseconds);
    void Stop();

    static constexpr std::chrono::milliseconds kStep{1000};

    std::unique_ptr<THandle> FHandle;
    int FInterval = 0;
    bool FEnabled = false;
    std::chrono::milliseconds FDue{0}; // by TClock
};

// A top-level window of fixed size. It owns every component made on it and
// destroys them, last made first, with itself.
class TForm : public TWinControl {
public:
    explicit TForm(std::string name);
    ~TForm() override;

    void SetCaption(const std::string& caption);
    std::string Caption() const;

    // The window's place on the screen and the size of its client area; the
    // frame is added around it.
    void SetPosition(int left, int top);
    void SetClientSize(int width, int height);

    // The width the form can have at its full size, in design pixels. A
    // desktop window has any width it asks for, and is scaled as a whole
    // where its screen is smaller; a page has its viewport's, and
    // OnRoomChange runs when that changes: a window resized, a tablet
    // turned.
    int RoomWidth() const;
    TNotifyEvent OnRoomChange;

    // Whether a hidden control of this form, its text and its accessible
    // name and description included, is out of reach of every screen
    // reader, of the keyboard and of other programs, until it is shown: a
    // page's is, a desktop window's is not (an accessibility client lists
    // the hidden controls of a window too).
    bool ConcealsHidden() const;

    // Runs when the letters of a font the form's controls use have changed:
    // a page's font that has come after the form was laid out. A desktop's
    // fonts are installed, and never come late.
    TNotifyEvent OnFontChange;

    // The program's own icon, the picture the executable carries.
    void SetProgramIcon();

    void Show();
    // Closes the window, as the ✕ of its title bar and Alt+F4 do, unless
    // OnCloseQuery keeps it open.
    void Close();

    // The keyboard order of the whole window. Tab goes from one control to
    // the next that is showing, enabled and a tab stop; Shift+Tab goes back.
    void SetTabOrder(const std::vector<TControl*>& order);
    const std::vector<TControl*>& TabOrder() const { return FTabOrder; }

    // The control that has the keyboard focus, if it is on this form.
    TControl* FocusedControl() const;
    // Where Tab (or Shift+Tab, backwards) takes the focus from the focused
    // control; null when no control can take it.
    TControl* NextInTabOrder(bool backwards) const;

    // Makes a component on this form: a control on `parent` (this form or a
    // group box of it), or a timer.
    template <typename T> T& Add(TWinControl& parent, std::string name) {
        return Own(std::make_unique<T>(parent, std::move(name)));
    }
    TTimer& AddTimer(std::string name) {
        return Own(std::make_unique<TTimer>(*this, std::move(name)));
    }

    TComponent* FindComponent(const std::string& name) const;
    template <typename T> T* Find(const std::string& name) const {
        return dynamic_cast<T*>(FindComponent(name));
    }
    const std::vector<std::unique_ptr<TComponent>>& Components() const { return FComponents; }

    // Runs when the window has been created (the application object calls it).
    TNotifyEvent OnCreate;

    // Asked before the window closes, however it is closed: false keeps it
    // open.
    std::function<bool()> OnCloseQuery;
    // OnCloseQuery under the application's guard; an error in it keeps the
    // window open. The backend asks it.
    bool CloseQuery();

private:
    template <typename T> T& Own(std::unique_ptr<T> component) {
        T& made = *component;
        FComponents.push_back(std::move(component));
        return made;
    }

    std::vector<std::unique_ptr<TComponent>> FComponents;
    std::vector<TControl*> FTabOrder;
};
