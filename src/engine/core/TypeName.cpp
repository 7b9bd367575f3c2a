/*
 * Turns compiler symbols into readable names, and keeps a symbol as it is when it cannot be
 * demangled.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace cinderline {

std::string Demangle(const char* symbol) {
    // The demangler allocates its result with malloc, hence free.
    const std::unique_ptr<char, void (*)(void*)> readable{abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                          std::free};
    std::string name = readable ? readable.get() : symbol;
    constexpr std::string_view Namespace = "cinderline::";
    // The search resumes at the same position because erasing pulls the rest forward.
    for (auto at = name.find(Namespace); at != std::string::npos; at = name.find(Namespace, at))
        name.erase(at, Namespace.size());
    return name;
}

} // namespace cinderline
