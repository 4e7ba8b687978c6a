# Values that the folders' lists share.

# Where the build puts the sample content that tools, tests and benchmarks read:
# the design data in Export/, the content bundles under bundles/, beside the
# executables (the client's default resources).

set(KORVANE_EXPORT_DIR ${PROJECT_BINARY_DIR}/Export)
set(KORVANE_BUILD_TYPE "${CMAKE_BUILD_TYPE}")
if(NOT KORVANE_BUILD_TYPE)
  set(KORVANE_BUILD_TYPE "Release")
endif()
string(TOUPPER "${KORVANE_BUILD_TYPE}" KORVANE_BUILD_TYPE_UPPER)
set(KORVANE_SAMPLE_BUNDLES_ROOT ${PROJECT_BINARY_DIR}/bundles)
set(KORVANE_SAMPLE_BUNDLES_DIR ${KORVANE_SAMPLE_BUNDLES_ROOT}/1.4.44/${KORVANE_BUILD_TYPE_UPPER})
# The tests' per-test time limit: a hang fails fast with its name. The client
# tests play whole battles frame by frame (with the HUD), so theirs is longer.
if(KORVANE_SANITIZE OR KORVANE_FUZZ OR KORVANE_TSAN)
  set(KORVANE_TEST_TIMEOUT 180)
  set(KORVANE_CLIENT_TEST_TIMEOUT 900)
else()
  set(KORVANE_TEST_TIMEOUT 60)
  set(KORVANE_CLIENT_TEST_TIMEOUT 240)
endif()
# The leak checker skips the text libraries' lifelong caches.
set(KORVANE_LSAN_OPTIONS "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/engine/lsan.supp:print_suppressions=0")
