# Every dependency is a Debian package installed by `./dev setup`.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo)
find_package(SDL2 REQUIRED CONFIG)
find_package(pugixml REQUIRED CONFIG)
find_package(nlohmann_json REQUIRED CONFIG)
find_package(PNG REQUIRED)
find_package(GTest REQUIRED CONFIG)
find_package(benchmark REQUIRED CONFIG)
include(GoogleTest)

# Debian's Chipmunk2D ships no pkg-config or CMake file.
find_path(CHIPMUNK_INCLUDE_DIR chipmunk/chipmunk.h REQUIRED)
find_library(CHIPMUNK_LIBRARY chipmunk REQUIRED)
add_library(guzzle::chipmunk INTERFACE IMPORTED)
target_include_directories(guzzle::chipmunk INTERFACE ${CHIPMUNK_INCLUDE_DIR})
target_link_libraries(guzzle::chipmunk INTERFACE ${CHIPMUNK_LIBRARY} m)
