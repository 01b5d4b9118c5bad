// The about window's design table: the description each front-end shows, and the controls'
// places, which every front-end builds the window from.
#include "about_form_definition.h"

#include "author.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Cuts at each '\n' and keeps empty pieces, so n newlines give n + 1 lines: "a \nb" gives "a " and
// "b". The newline is dropped but the space before it stays, which the line-ending checks below
// rely on.
std::vector<std::string> StoredLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// Edges in client-area coordinates. The right and bottom edges are left + width and top + height,
// so they lie just outside the control.
struct Box {
    int left, top, right, bottom;
};

// The comparisons are strict, so controls that only share an edge do not overlap: one ending at 10
// and one starting at 10 pass.
bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(AboutFormDefinition, TheQtDescriptionIsTheOneTheLinuxProgramHasAlwaysShown) {
    EXPECT_EQ(AboutDescription(kQtToolkit),
              "Программа предназначена для подсчёта периметра, площади и \n"
              "объёма геометрических фигур. Программа написана на языке \n"
              "C++ с библиотекой Qt. Первая версия вышла в сентябре 2001 \n"
              "года.");
}

TEST(AboutFormDefinition, EachDescriptionIsFourStoredLinesEachButTheLastEndingInOneSpace) {
    for (const std::string_view toolkit : {kQtToolkit, kWin32Toolkit}) {
        SCOPED_TRACE(std::string(toolkit));
        const std::vector<std::string> lines = StoredLines(AboutDescription(toolkit));
        ASSERT_EQ(lines.size(), 4u);
        for (std::size_t i = 0; i < 3; ++i) {
            // The second condition turns "exactly one space" into a test, as a line ending in two
            // spaces also ends in one.
            EXPECT_TRUE(lines[i].ends_with(" ") && !lines[i].ends_with("  ")) << lines[i];
            EXPECT_FALSE(lines[i].starts_with(" ")) << lines[i];
        }
        // Both lengths count bytes: 4 for "C++ " and the rest for the toolkit's name, so the piece
        // cut out must match whole.
        EXPECT_EQ(lines[2].substr(0, 4 + toolkit.size()), "C++ " + std::string(toolkit));
        EXPECT_TRUE(lines[2].ends_with("Первая версия вышла в сентябре 2001 "));
        EXPECT_EQ(lines[3], "года.");
    }
}

TEST(AboutFormDefinition, TheLinksAreTheRedLabelsShowingTheAuthorsAddresses) {
    std::vector<std::string> links;
    for (const AboutLabelDefinition& label : AboutLabels()) {
        if (!label.link) continue;
        links.emplace_back(label.name);
        EXPECT_EQ(label.color, DesignColor::clRed) << label.name;
    }
    // The comparison covers order as well as names, so another link label, or these two swapped in
    // the table, fails here.
    EXPECT_EQ(links, (std::vector<std::string>{"Label3", "Label4"}));
    // These indexes are positions in the label table, so inserting or reordering a label there
    // means changing them here.
    EXPECT_EQ(AboutLabels()[2].caption, kAuthorSiteShown);
    EXPECT_EQ(AboutLabels()[3].caption, kAuthorMailShown);
    EXPECT_EQ(AboutLabels()[5].caption, kAuthorName);
}

TEST(AboutFormDefinition, EachLinksFailureNamesItsOwnAddressAsShown) {
    // The colon is part of the search, so the address must stand directly before one and not
    // merely occur somewhere in the text.
    EXPECT_NE(WebLinkFailureText().find(std::string(kAuthorSiteShown) + ":"), std::string::npos);
    EXPECT_NE(MailLinkFailureText().find(std::string(kAuthorMailShown) + ":"), std::string::npos);
    EXPECT_EQ(WebLinkFailureText().find(kAuthorMailShown), std::string::npos);
}

TEST(AboutFormDefinition, EveryControlLiesInTheClientAreaAndNoneCoversAnother) {
    std::vector<std::pair<std::string_view, Box>> boxes;
    for (const AboutLabelDefinition& label : AboutLabels())
        boxes.push_back(
            {label.name,
             {label.left, label.top, label.left + label.width, label.top + label.height}});
    for (const AboutBoxDefinition& control : {kAboutMemo, kAboutButton})
        boxes.push_back({control.name,
                         {control.left, control.top, control.left + control.width,
                          control.top + control.height}});
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto& [name, box] = boxes[i];
        // Right and bottom may equal the client size, because those edges are exclusive.
        EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= kAboutFormClientWidth &&
                    box.bottom <= kAboutFormClientHeight)
            << name;
        // Starting at i + 1 compares each pair once and no control with itself.
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(Overlap(box, boxes[j].second)) << name << " and " << boxes[j].first;
    }
}

}  // namespace
