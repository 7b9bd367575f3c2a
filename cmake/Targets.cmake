# Sets up a target's precompiled header: the standard and library headers that nearly every file needs.
function(cinderline_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <string>
        <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> ${ARGN})
endfunction()

# A static library of every source file in the given folders of src/.
function(cinderline_library target)
    list(TRANSFORM ARGN REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    cinderline_precompile(${target})
endfunction()

# Links our libraries whole: components register themselves, so nothing else refers to their object files.
function(cinderline_link target)
    target_link_libraries(${target} PRIVATE ${ARGN})
    foreach(library IN LISTS ARGN)
        set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${library} WHOLE_ARCHIVE)
    endforeach()
endfunction()
