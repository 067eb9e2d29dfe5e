#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// The named colours of the window's layout.
enum TColor { clWindowText, clRed, clGreen, clInfoBk, clBackground };

QColor ColorOf(TColor color);

// Sets the colour a label's or a group box's text is drawn in.
void SetFontColor(QWidget* widget, TColor color);

// Fills a window's or a group box's background with the colour.
void SetBackgroundColor(QWidget* widget, TColor color);

struct TFontStyle {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

// "Book Antiqua", or the closest installed serif with Cyrillic, at a
// character height of `pixels`. Every attribute is set, so nothing of a
// parent's font leaks into the control.
QFont BookAntiqua(int pixels, TFontStyle style = {});

// "MS Sans Serif", or a plain sans with Cyrillic.
QFont SansSerif(int pixels);
