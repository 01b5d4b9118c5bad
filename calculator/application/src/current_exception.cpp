/*
 * Names and describes the exception being handled, taken from the C++ runtime rather than a
 * parameter; outside a handler the results are "unknown" and an empty text.
 */
#include "current_exception.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

std::string CurrentExceptionClassName() {
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type) return "unknown";
    int status = 0;
    // The demangled name is malloc'ed, hence std::free as its deleter.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : type->name();
}

std::string CurrentExceptionMessage() {
    if (!std::current_exception()) return {};
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return {};
    }
}
