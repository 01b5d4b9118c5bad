// The error display: an error escaping a handler reaches the box, captioned with this
// executable's title, and goes no further.
#include "error_display.h"
#include "error_report.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(RunGuarded, AnErrorGoesToTheErrorBoxAndNoFurther) {
    std::vector<std::string> texts;
    SetErrorBox([&](const std::string& caption, const std::string& text) {
        EXPECT_EQ(caption, "error_display_test");  // this executable's title
        texts.push_back(text);
    });
    RunGuarded([] { throw std::runtime_error("Broken"); });
    RunGuarded([] { throw 42; });
    RunGuarded([] {});
    SetErrorBox([](const std::string&, const std::string&) { throw std::runtime_error("box"); });
    EXPECT_NO_THROW(RunGuarded([] { throw std::runtime_error("unseen"); }));
    SetErrorBox({});
    EXPECT_EQ(texts, (std::vector<std::string>{"Broken.", "Unknown error."}));
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);  // the title comes from the running executable
    SetErrorDisplay(ShowError);                // as the program does at start-up
    return RUN_ALL_TESTS();
}
