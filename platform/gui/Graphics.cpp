#include "Graphics.h"

#include <QPalette>
#include <QWidget>

QColor ColorOf(TColor color) {
    switch (color) {
    case clRed:
        return QColor(255, 0, 0);
    case clGreen:
        return QColor(0, 128, 0);
    case clInfoBk: // the tooltip background of the classic desktop
        return QColor(255, 255, 225);
    case clBackground: // the desktop colour of the classic desktop
        return QColor(58, 110, 165);
    case clWindowText:
        break;
    }
    return QColor(0, 0, 0);
}

void SetFontColor(QWidget* widget, TColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ColorOf(color));
    widget->setPalette(palette);
}

void SetBackgroundColor(QWidget* widget, TColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ColorOf(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

namespace {

QFont FontOf(const QStringList& families, int pixels, TFontStyle style) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    font.setUnderline(style.Underline);
    font.setStrikeOut(false);
    return font;
}

} // namespace

QFont BookAntiqua(int pixels, TFontStyle style) {
    return FontOf({"Book Antiqua", "P052", "DejaVu Serif"}, pixels, style);
}

QFont SansSerif(int pixels) {
    return FontOf({"MS Sans Serif", "DejaVu Sans"}, pixels, {});
}
