// Lends the application a font while building a window's controls.
#pragma once

#include <QFont>

// A new edit, and a new memo, first lays out its empty text in the application's font before it
// takes its own, and Qt loads that font for the layout. Lent the window's font meanwhile, they
// load no font that the window does not show. The application's own font is back afterwards.
class LentApplicationFont {
public:
    explicit LentApplicationFont(const QFont& font);
    ~LentApplicationFont();
    LentApplicationFont(const LentApplicationFont&) = delete;
    LentApplicationFont& operator=(const LentApplicationFont&) = delete;

private:
    QFont own_;
};
