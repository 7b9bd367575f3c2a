# `cmake --install build --prefix DIR` lays the game out as bin/cinderline beside share/cinderline/{content,art},
# where the program looks first, so the folder can be moved anywhere. A desktop entry and its icon come along.
include(GNUInstallDirs)

set(icon_png "${PROJECT_BINARY_DIR}/icons/cinderline.png")
add_custom_command(OUTPUT "${icon_png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROJECT_BINARY_DIR}/icons"
    COMMAND "${RSVG_CONVERT}" -w 128 -h 128 -o "${icon_png}" "${PROJECT_SOURCE_DIR}/content/icons/icon_large.svg"
    DEPENDS "${PROJECT_SOURCE_DIR}/content/icons/icon_large.svg"
    VERBATIM)
add_custom_target(icon ALL DEPENDS "${icon_png}")

install(TARGETS cinderline RUNTIME DESTINATION bin)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/content/" DESTINATION share/cinderline/content PATTERN art EXCLUDE)
install(DIRECTORY "${PROJECT_BINARY_DIR}/art/" DESTINATION share/cinderline/art)
install(FILES "${PROJECT_SOURCE_DIR}/cmake/cinderline.desktop" DESTINATION share/applications)
install(FILES "${PROJECT_SOURCE_DIR}/content/icons/icon_large.svg"
    DESTINATION share/icons/hicolor/scalable/apps RENAME cinderline.svg)
install(FILES "${icon_png}" DESTINATION share/icons/hicolor/128x128/apps)
