# `cmake --install`: the game, its assets where AssetsDir() looks for them, and its entry in the desktop's menu.

install(TARGETS orchardrop DESTINATION bin)
install(DIRECTORY assets DESTINATION share/orchardrop)
install(FILES assets/art/brand/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME orchardrop.svg)

# The entry starts the program by its full path, known only once the prefix is (`--prefix` may change it at install
# time): a desktop session's PATH seldom holds a prefix's bin, such as that of ~/.local. DESTDIR stages the files
# elsewhere but leaves the path that the entry names.
install(CODE "
    set(entry_template [[${PROJECT_SOURCE_DIR}/packaging/orchardrop.desktop.in]])
    set(entry_draft [[${PROJECT_BINARY_DIR}/packaging/orchardrop.desktop]])
    include([[${PROJECT_SOURCE_DIR}/cmake/desktop_entry.cmake]])
")
