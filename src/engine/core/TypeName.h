#pragma once

#include <string>
#include <typeinfo>

namespace cinderline {

/// A compiler's symbol as it is written in the source, without our namespace.
std::string Demangle(const char* symbol);

template <class T>
std::string TypeName() {
    return Demangle(typeid(T).name());
}

} // namespace cinderline
