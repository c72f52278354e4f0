# Every outside library comes from Debian by package name (see packages.txt).

find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
find_package(glm REQUIRED)
find_package(Bullet REQUIRED)
find_package(Freetype REQUIRED)
find_package(OpenAL REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(LibXml2 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)

# Bullet's CMake file gives plain variables; wrap them in one target.
add_library(fq_bullet INTERFACE)
target_include_directories(fq_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(fq_bullet INTERFACE BulletCollision LinearMath)

# Dear ImGui ships as a static library and headers; its font atlas needs the system's stb.
add_library(fq_imgui INTERFACE)
target_include_directories(fq_imgui SYSTEM INTERFACE /usr/include/imgui)
target_link_libraries(fq_imgui INTERFACE /usr/lib/x86_64-linux-gnu/libimgui.a /usr/lib/x86_64-linux-gnu/libstb.so)
