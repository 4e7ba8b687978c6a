# How every target compiles and links: warnings and floating-point rules, the
# sanitizer and fuzzer modes, the linker, the compiler launcher and the job
# pools that keep a plain `cmake --build` within the machine's memory.

add_compile_options(-Wall -Wextra -ffp-contract=off)

# A unity batch includes its sources, so GCC takes every source after the first
# for a header and warns of a file-local type used by another type in it, an
# ODR hazard only when a header is shared by several files, which a batched
# source never is.
#
# GCC caps the growth that inlining may add to a translation unit once the unit
# is large (large-unit-insns, 10,000 instructions): a source compiled alone is
# rarely that large, a batch of them nearly always is, and its small functions
# (container pushes, lookups) were then left as calls that the same sources
# compiled one by one inline. The cap is set past any batch, so a batch
# inlines as its sources would alone (not in the tests: tests/CMakeLists.txt).
set(KORVANE_BATCH_INLINING "")
if(KORVANE_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(KORVANE_BATCH_INLINING --param=large-unit-insns=1000000)
  add_compile_options(-Wno-subobject-linkage ${KORVANE_BATCH_INLINING})
endif()

# Test failures print file and line from GoogleTest's own macros; a debugger
# needs no more than line tables, which also keep objects and links small
# (a later -g1 overrides the configuration's -g).
add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)

if(KORVANE_SANITIZE OR KORVANE_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 15)
    # clang 14 cannot emit the function-type check of -fsanitize=function in a
    # coroutine's frame ("Cannot represent a difference across sections").
    add_compile_options(-fno-sanitize=function)
  endif()
endif()
if(KORVANE_TSAN)
  if(KORVANE_SANITIZE OR KORVANE_FUZZ)
    message(FATAL_ERROR "KORVANE_TSAN cannot be combined with KORVANE_SANITIZE or KORVANE_FUZZ")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
if(KORVANE_SANITIZE OR KORVANE_FUZZ OR KORVANE_TSAN)
  # Tests that size their work for the plain build ask for this.
  add_compile_definitions(KORVANE_SANITIZED_BUILD)
  # The sanitizer builds optimise a little: their tests run several times
  # faster than at -O0, and line tables keep every report's file and line.
  add_compile_options($<$<CONFIG:Debug>:-O1>)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-gline-tables-only)
  else()
    add_compile_options(-g1)
  endif()
endif()
if(KORVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KORVANE_FUZZ needs clang (CXX=clang++)")
  endif()
endif()

# korvane_fuzz_coverage(TARGET...): the fuzzer's coverage in these targets and
# every library they link, so that libFuzzer sees the paths its inputs take
# there. Only the code a fuzz target reaches gets it: the tests, which are
# never fuzzed, are half the build, and the coverage adds to each compile.
function(korvane_fuzz_coverage)
  foreach(target ${ARGN})
    if(NOT TARGET ${target})
      continue()
    endif()
    get_target_property(imported ${target} IMPORTED)
    get_target_property(done ${target} KORVANE_FUZZ_COVERAGE)
    if(imported OR done)
      continue()
    endif()
    set_target_properties(${target} PROPERTIES KORVANE_FUZZ_COVERAGE ON)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(links)
      korvane_fuzz_coverage(${links})
    endif()
  endforeach()
endfunction()

# korvane_optimise_battle(TARGET...): the battle's libraries (the rules engine,
# the AI, the client's copy of the board and the runner) compile at -O3 in the
# optimised builds: a checked battle then runs about 2 % fewer instructions than
# at -O2, and its time falls with them. GCC 12 reports overlapping copies inside
# std::string's concatenation at -O3 that cannot happen (-Wrestrict, a false
# positive of that compiler), so that one warning is off where -O3 is on.
function(korvane_optimise_battle)
  foreach(target ${ARGN})
    target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O3>
                           $<$<AND:$<CONFIG:RelWithDebInfo,Release>,$<CXX_COMPILER_ID:GNU>>:-Wno-restrict>)
  endforeach()
endfunction()

# The fastest linker found: mold, else lld, else the compiler's default.
include(CheckLinkerFlag)
foreach(linker mold lld)
  string(TOUPPER "${linker}" upper)
  check_linker_flag(CXX "-fuse-ld=${linker}" KORVANE_HAS_${upper})
  if(KORVANE_HAS_${upper})
    add_link_options("-fuse-ld=${linker}")
    break()
  endif()
endforeach()

# ccache when installed (and no launcher was named): a developer's rebuilds
# reuse objects.
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(KORVANE_CCACHE ccache)
  if(KORVANE_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${KORVANE_CCACHE})
  endif()
endif()

# Compile jobs bounded by memory as well as cores (a compiler of the sanitizer
# builds was measured at up to about 1 GiB, of the others up to about 2), link
# jobs by memory alone: the build's default parallelism is then safe on any
# machine.
cmake_host_system_information(RESULT korvane_memory_mib QUERY TOTAL_PHYSICAL_MEMORY)
cmake_host_system_information(RESULT korvane_cores QUERY NUMBER_OF_LOGICAL_CORES)
if(KORVANE_SANITIZE OR KORVANE_FUZZ OR KORVANE_TSAN)
  set(korvane_job_mib 1536)
else()
  set(korvane_job_mib 2048)
endif()
math(EXPR korvane_compile_jobs "${korvane_memory_mib} / ${korvane_job_mib}")
if(korvane_compile_jobs GREATER korvane_cores)
  set(korvane_compile_jobs ${korvane_cores})
endif()
if(korvane_compile_jobs LESS 1)
  set(korvane_compile_jobs 1)
endif()
math(EXPR korvane_link_jobs "${korvane_memory_mib} / 4096")
if(korvane_link_jobs GREATER 4)
  set(korvane_link_jobs 4)
endif()
if(korvane_link_jobs LESS 1)
  set(korvane_link_jobs 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS korvane_compile=${korvane_compile_jobs} korvane_link=${korvane_link_jobs})
set(CMAKE_JOB_POOL_COMPILE korvane_compile)
set(CMAKE_JOB_POOL_LINK korvane_link)
message(STATUS "Korvane: ${korvane_compile_jobs} compile jobs, ${korvane_link_jobs} link jobs")
