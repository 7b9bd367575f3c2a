#pragma once

#include "engine/content/Fields.h"

/// Lets scenes and templates use a component by its name. Goes in its source file, inside our namespace.
#define CINDERLINE_COMPONENT(Type)                                                                                     \
    [[maybe_unused]] static const bool Type##IsRegistered = ::cinderline::ComponentType::Register<Type>(#Type)

namespace cinderline {

/// How to make the component that a content file names.
struct ComponentType {
    std::unique_ptr<Component> (*Make)();
    Phases UsedPhases;

    template <class T>
    static bool Register(std::string name) {
        const auto make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        return All().emplace(std::move(name), ComponentType{make, PhasesOf<T>()}).second;
    }

    static std::map<std::string, ComponentType>& All() {
        static std::map<std::string, ComponentType> types;
        return types;
    }
};

} // namespace cinderline
