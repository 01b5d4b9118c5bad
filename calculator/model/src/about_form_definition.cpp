/*
 * Keeps the about window's six label rows as a constant table and hands it out by reference, while
 * the description and the two failure messages are put together as new strings on each call. The
 * labels and the messages take the addresses from the same constants, so both show the same text.
 */
#include "about_form_definition.h"

#include "author.h"

namespace {

// A missing row would still compile and leave an empty label at the end, so keep the rows in step
// with kAboutLabelCount.
constexpr std::array<AboutLabelDefinition, kAboutLabelCount> kLabels = {{
    {"Label1", 16, 88, 27, 13, "Сайт:", -11, DesignColor::clWindowText, false},
    {"Label2", 16, 112, 32, 13, "E-Mail:", -11, DesignColor::clWindowText, false},
    {"Label3", 64, 88, 129, 13, kAuthorSiteShown, -11, DesignColor::clRed, true},
    {"Label4", 64, 112, 68, 13, kAuthorMailShown, -11, DesignColor::clRed, true},
    {"Label5", 240, 136, 43, 16, "Автор:", -13, DesignColor::clWindowText, false},
    {"Label6", 288, 136, 101, 16, kAuthorName, -13, DesignColor::clGreen, false},
}};

}  // namespace

const std::array<AboutLabelDefinition, kAboutLabelCount>& AboutLabels() { return kLabels; }

std::string AboutDescription(std::string_view toolkit) {
    std::string text =
        "Программа предназначена для подсчёта периметра, площади и \n"
        "объёма геометрических фигур. Программа написана на языке \n"
        "C++ ";
    // The name lands between "C++ " and the period, so it brings no space or period of its own.
    text += toolkit;
    text += ". Первая версия вышла в сентябре 2001 \nгода.";
    return text;
}

std::string WebLinkFailureText() {
    return std::string("Не удалось открыть сайт ") + kAuthorSiteShown +
           ": не найдена программа, которая открывает веб-страницы.";
}

std::string MailLinkFailureText() {
    return std::string("Не удалось написать на адрес ") + kAuthorMailShown +
           ": не найдена почтовая программа.";
}
