# Warnings, sanitizers and what keeps the build quick.

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports these inside the standard library's own string and optional code when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
else()
    # The presets use Clang, which instantiates templates inside the precompiled header and so compiles this code in
    # half the time. Without the timestamp, ccache can reuse what was compiled against that header.
    add_compile_options(-Wno-missing-designated-field-initializers "SHELL:-Xclang -fno-pch-timestamp")
    # GCC 12's std::stable_sort calls one of its own deprecated functions.
    add_compile_options(-Wno-deprecated-declarations)
endif()

option(ORCHARDROP_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(ORCHARDROP_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # The sloppiness lets the cache work with precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Thin archives list their objects instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

set(ORCHARDROP_COMMON_HEADERS
    <algorithm> <array> <atomic> <charconv> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <numbers> <numeric> <optional> <ranges> <set> <span> <string> <string_view> <unordered_map>
    <variant> <vector> <fmt/core.h> <nlohmann/json_fwd.hpp>
    <engine/core/data.hpp> <engine/core/log.hpp> <engine/scene/engine.hpp> <engine/tween/tween.hpp>)
