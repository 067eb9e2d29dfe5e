#pragma once

// The Qt widgets behind the library's controls. Only the Qt backend sees
// this.

#include "Application.h"
#include "Controls.h"

#include <QApplication>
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
    // The control's widget goes with it; a form's with its window.
    ~THandle() { delete Widget; }
};

struct TTimer::THandle {
    QTimer Timer;
    bool Enabled = false;
    ~THandle();
};

struct TApplication::THandle {
    std::unique_ptr<QApplication> Toolkit;
};

// The widget a control of the library stands for.
inline QWidget* WidgetOf(const TControl& control) {
    return control.Handle().Widget;
}

// The control of the form that stands for the widget, if there is one.
TControl* ControlOf(const TForm& form, const QWidget* widget);
