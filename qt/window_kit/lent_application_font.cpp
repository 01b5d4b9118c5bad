/*
 * Saves the application font before replacing it; nested loans must end in reverse order.
 */
#include "lent_application_font.h"

#include <QApplication>

LentApplicationFont::LentApplicationFont(const QFont& font) : own_(QApplication::font()) {
    QApplication::setFont(font);
}

LentApplicationFont::~LentApplicationFont() { QApplication::setFont(own_); }
