# The libraries the build uses, found once for every folder.

find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
# The tests' loopback HTTP(S) server (cpp-httplib, built with OpenSSL).
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# Text measured and drawn with Pango on cairo; the window through SDL2.
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo pangofc fontconfig)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# The sound table is XML.
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
# Pictures decoded straight into the textures' pixels.
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
# Debian's standalone asio (header-only), for the network layer and the loopback server.
find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)
if(KORVANE_BENCH)
  find_package(benchmark REQUIRED)
  # msgpack-c is the benchmarks' peer only; the game does not link it.
  find_package(msgpack REQUIRED CONFIG NAMES msgpack)
  # Boost.Graph's A* (header-only) is the path search's peer, in the benchmarks only.
  find_package(Boost REQUIRED CONFIG COMPONENTS headers)
endif()
# The programs' heap: mimalloc, whose per-thread free lists serve the many small,
# short-lived allocations of a battle (its messages' copies, a card use's working
# objects) faster than the C library's heap, at no cost to a short process's
# start. The sanitizer builds keep the sanitizers' own heap; the tests link none.
if(NOT (KORVANE_SANITIZE OR KORVANE_FUZZ OR KORVANE_TSAN))
  find_package(mimalloc REQUIRED CONFIG)
endif()
function(korvane_use_program_heap target)
  if(TARGET mimalloc)
    # Linked also where the program names none of its functions: its malloc and
    # operator new stand in for the C library's and the C++ runtime's.
    get_target_property(heap_include mimalloc INTERFACE_INCLUDE_DIRECTORIES)
    target_include_directories(${target} PRIVATE ${heap_include})
    target_link_libraries(${target} PRIVATE "-Wl,--no-as-needed,-lmimalloc,--as-needed")
    target_compile_definitions(${target} PRIVATE KORVANE_MIMALLOC=1)
  endif()
endfunction()
