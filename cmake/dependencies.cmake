# The system libraries; packages.txt names the Debian packages that bring them.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(libraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image freetype2 harfbuzz fribidi fontconfig openal sndfile sqlcipher libcurl libcrypto fmt nlohmann_json CLI11)

add_library(orchardrop_dependencies INTERFACE)
target_link_libraries(orchardrop_dependencies INTERFACE PkgConfig::libraries box2d::box2d Threads::Threads)
