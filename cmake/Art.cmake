# Turns content/art/**.svg into the atlases the game loads. The tool itself finds what changed, so it always runs.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
pkg_check_modules(ATLAS_SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)

file(GLOB atlas_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/atlas/*.cpp")
add_executable(atlas ${atlas_sources})
target_link_libraries(atlas PRIVATE PkgConfig::ATLAS_SDL fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)

add_custom_target(art ALL
    COMMAND atlas "${RSVG_CONVERT}" "${PROJECT_SOURCE_DIR}/content/art" "${PROJECT_BINARY_DIR}/art"
    COMMENT "Rasterising art"
    VERBATIM)

# Draws templates into a PNG file, for working on them without playing.
add_executable(preview "${PROJECT_SOURCE_DIR}/tools/preview/main.cpp")
cinderline_link(preview game platform engine)
target_link_libraries(preview PRIVATE CLI11::CLI11)
add_dependencies(preview art)

add_test(NAME Atlas.RedrawsOnlyWhatChanged
    COMMAND "${PROJECT_SOURCE_DIR}/tools/atlas/check-rebuilds" $<TARGET_FILE:atlas> "${RSVG_CONVERT}")
