#include "qt_look.h"

#include "text_contrast.h"

#include <QFontDatabase>
#include <QPalette>

namespace {

struct FontChoice {
    QString family;
    int small, medium, large;  // pixel sizes of the 8, 10 and 12 pt fonts
};

const FontChoice& ChosenFont() {
    static const FontChoice choice = [] {
        if (QFontDatabase::families().contains(QStringLiteral("MS Sans Serif")))
            return FontChoice{QStringLiteral("MS Sans Serif"), 11, 13, 16};
        return FontChoice{QStringLiteral("Liberation Sans"), 11, 14, 16};
    }();
    return choice;
}

// The contrast a text colour is given on a dark palette: a little above the 4.5 WCAG asks, since
// the thin, antialiased strokes of an 11-pixel font come out a few per cent fainter than it.
constexpr double kDrawnTextContrast = 5.0;

// The system colours of the design are the palette's active ones: a window that is inactive or
// disabled shows its labels as they are.
QColor Active(const QPalette& palette, QPalette::ColorRole role) {
    return palette.color(QPalette::Active, role);
}

}  // namespace

QFont FontFor(FontKind kind) {
    const FontChoice& choice = ChosenFont();
    QFont font(choice.family);
    font.setStyleHint(QFont::SansSerif);
    switch (kind) {
        case FontKind::Red10: font.setPixelSize(choice.medium); break;
        case FontKind::Red12: font.setPixelSize(choice.large); break;
        default: font.setPixelSize(choice.small); break;
    }
    return font;
}

Tint TintFor(FontKind kind) {
    switch (kind) {
        case FontKind::Red8:
        case FontKind::Red10:
        case FontKind::Red12: return Tint::Red;
        case FontKind::Desktop8: return Tint::Desktop;
        case FontKind::Form: break;
    }
    return Tint::WindowText;
}

bool IsDarkPalette(const QPalette& palette) {
    return RelativeLuminance(Active(palette, QPalette::WindowText)) >
           RelativeLuminance(Active(palette, QPalette::Button));
}

QColor BackdropColor(Backdrop backdrop, const QPalette& palette) {
    if (backdrop == Backdrop::ButtonFace) return Active(palette, QPalette::Button);
    return IsDarkPalette(palette) ? Active(palette, QPalette::Base) : QColor(kMenuColor);
}

QColor TextColor(Tint tint, const QColor& background, const QPalette& palette) {
    QColor design;
    switch (tint) {
        case Tint::WindowText: design = Active(palette, QPalette::WindowText); break;
        case Tint::Red: design = QColor(kRed); break;
        case Tint::Desktop: design = QColor(kDesktopColor); break;
        case Tint::Green: design = QColor(kGreen); break;
    }
    return IsDarkPalette(palette) ? WithContrast(design, background, kDrawnTextContrast) : design;
}
