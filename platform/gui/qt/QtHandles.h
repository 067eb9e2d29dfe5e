#pragma once

// The Qt widgets behind the library's controls. Only the Qt backend sees
// this.

#include "Application.h"
#include "Controls.h"
#include "Testing.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

struct TControl::THandle {
    QWidget* Widget = nullptr; // the control itself
    QWidget* Client = nullptr; // where the controls it holds stand
    // The font's families as asked; the widget is given the first installed.
    std::vector<std::string> FontFamilies;
    // A box's text as the program set it, which a read-only box keeps.
    QString ReadOnlyText;
    // Where the control stands and its font's height, in design-time pixels
    // (0: the font was never set). The widget has them at the form's zoom.
    TRect Bounds;
    int FontPixels = 0;
    // A form's: how much smaller than its design it is drawn, so that it
    // fits on its screen; fixed when it is first shown.
    double Zoom = 1.0;
    bool Placed = false;
    // The control's widget goes with it; a form's with its window.
    ~THandle() { delete Widget; }
};

struct TTimer::THandle {
    QTimer Timer;
    ~THandle();
};

struct TApplication::THandle {
    std::unique_ptr<QApplication> Toolkit;
};

// The widget a control of the library stands for.
inline QWidget* WidgetOf(const TControl& control) {
    return control.Handle().Widget;
}

// The backend's own functions, by the file that defines them.

// QtControls.cpp: the control of the form that stands for the widget, if
// there is one.
TControl* ControlOf(const TForm& form, const QWidget* widget);

// QtAccessible.cpp: gives the forms, their areas and the boxes made from
// now on what a screen reader asks of them; once is enough. A decorative
// widget is left out of its parent's children for a screen reader.
void InstallAccessibility();
void SetDecorativeWidget(QWidget& widget, bool decorative);
bool IsDecorativeWidget(const QWidget& widget);
// The label is the label for the box to a screen reader.
void SetLabelForWidget(QWidget& label, QWidget& box);
// A status widget is the window's status to a screen reader.
void SetStatusWidget(QWidget& widget, bool status);
bool IsStatusWidget(const QWidget& widget);
// A widget with this property set is a notification for a screen reader.
inline constexpr const char* kNotification = "fqNotification";

// QtScreenReaderKeys.cpp: a key from the window system, while a screen
// reader may be listening, is asked of it first, and typed once it answers,
// unless it takes the key for itself; true when the key waits so.
bool AskScreenReaderFirst(QObject* receiver, QEvent* event);

// QtGraphics.cpp: texts, colours and fonts.
//
// UTF-8 and Qt's strings.
QString ToQt(const std::string& text);
std::string FromQt(const QString& text);
QColor ToQt(TColor color);
TColor FromQt(const QColor& color);
// The first of the families that is installed, or all of them for the
// toolkit to choose from if none is.
QStringList InstalledFamily(const std::vector<std::string>& families);

// QtTesting.cpp: a picture of the toolkit's as the tests' plain picture.
Testing::TImage ImageOf(const QImage& picture);
