/*
 * Stores the path in main before tests run; until then the accessor gives an empty string.
 */
#include "program_under_test.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {
std::string programPath;
}

const std::string& ProgramUnderTest() { return programPath; }

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed the options it recognises, so just the path may remain.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH_TO_ORVANTA [gtest options]\n", argv[0]);
        return 2;
    }
    programPath = argv[1];
    return RUN_ALL_TESTS();
}
