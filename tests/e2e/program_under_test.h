// The end-to-end tests that start the program take its path as their one argument:
//   TEST PATH_TO_ORVANTA [gtest options]
// Their entry (program_under_test.cpp) reads it; the tests ask for it here.
#pragma once

#include <string>

const std::string& ProgramUnderTest();
