# The libraries, all from the system. scripts/setup installs them.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_library(SQLITECPP SQLiteCpp REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 libpng SDL2_ttf SDL2_mixer glesv2 egl)
pkg_check_modules(Network REQUIRED IMPORTED_TARGET libenet libcurl)
pkg_check_modules(Storage REQUIRED IMPORTED_TARGET libsodium libzip)
pkg_check_modules(Server REQUIRED IMPORTED_TARGET cpp-httplib openssl sqlite3)

# SDL2_mixer passes on the feature macros of its own dependencies, which clash with the C library's.
set_property(TARGET PkgConfig::Media PROPERTY INTERFACE_COMPILE_OPTIONS "")
