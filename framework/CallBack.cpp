/*
 * Turns a type's mangled name into readable text, or keeps the raw name when demangling fails.
 */
#include "framework/CallBack.h"

#include <cxxabi.h>

#include <cstdlib>

namespace callback_detail {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    // The demangler's buffer comes from malloc.
    std::free(readable);
    return name;
}

}  // namespace callback_detail
