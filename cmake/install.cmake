# `cmake --install`: the game, its assets where AssetsDir() looks for them, and its entry in the desktop's menu.

install(TARGETS orchardrop DESTINATION bin)
install(DIRECTORY assets DESTINATION share/orchardrop)
install(FILES packaging/orchardrop.desktop DESTINATION share/applications)
install(FILES assets/art/brand/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME orchardrop.svg)
