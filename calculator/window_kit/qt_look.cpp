/*
 * Maps the design's font kinds to fonts and colours. The family and its three pixel sizes are
 * chosen once, at the first request, and kept for the run; palette colours are read anew at each
 * call.
 */
#include "qt_look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>

namespace {

struct FontChoice {
    QString family;
    int small, medium, large;  // pixel sizes of the 8, 10 and 12 pt fonts
};

// Looks up the installed families, so the application object must exist before the first call.
const FontChoice& ChosenFont() {
    static const FontChoice choice = [] {
        if (QFontDatabase::families().contains(QStringLiteral("MS Sans Serif")))
            return FontChoice{QStringLiteral("MS Sans Serif"), 11, 13, 16};
        return FontChoice{QStringLiteral("Liberation Sans"), 11, 14, 16};
    }();
    return choice;
}

}  // namespace

QFont FontFor(FontKind kind) {
    const FontChoice& choice = ChosenFont();
    QFont font(choice.family);
    font.setStyleHint(QFont::SansSerif);
    switch (kind) {
        case FontKind::Red10: font.setPixelSize(choice.medium); break;
        case FontKind::Red12: font.setPixelSize(choice.large); break;
        // Red8, Desktop8 and Form share the small size and differ only in colour.
        default: font.setPixelSize(choice.small); break;
    }
    return font;
}

QColor TextColorFor(FontKind kind) {
    switch (kind) {
        case FontKind::Red8:
        case FontKind::Red10:
        // QColor ignores the alpha byte of a QRgb, so 0xFF0000 comes out as opaque red.
        case FontKind::Red12: return QColor(kRed);
        case FontKind::Desktop8: return QColor(kDesktopColor);
        case FontKind::Form: break;
    }
    return QApplication::palette().color(QPalette::WindowText);
}

QColor ButtonFaceColor() { return QApplication::palette().color(QPalette::Button); }
