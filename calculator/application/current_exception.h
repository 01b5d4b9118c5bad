// What the start-up error box says of the error being handled: its class and its message. Call
// these inside a catch block.
#pragma once

#include <string>

// The demangled name of the current exception's type ("std::bad_alloc", "int"); "unknown" when
// none is being handled.
std::string CurrentExceptionClassName();

// what() of a current std::exception; empty for anything else.
std::string CurrentExceptionMessage();
