# The kinds of build beside the ordinary one, each an option of the same tree:
#   HEXABOUND_WERROR    warnings are errors (CI); a person's own build only warns
#   HEXABOUND_SANITIZE  AddressSanitizer + UndefinedBehaviorSanitizer on everything built
#   HEXABOUND_FUZZ      clang + libFuzzer: only the fuzz targets and what they link
option(HEXABOUND_WERROR "Treat compiler warnings as errors" OFF)
option(HEXABOUND_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(HEXABOUND_FUZZ "Build only the fuzz targets, as libFuzzer programs (needs clang)" OFF)
set(HEXABOUND_SEED_DIR "${CMAKE_SOURCE_DIR}/build/play" CACHE PATH
  "Fuzz builds: the ordinary build's play directory, where the generated seed files are")

# Unit test programs are compiled without optimisation in every tree: they run in seconds either
# way (the code under test keeps the tree's flags), and an optimised, sanitized GoogleTest file
# takes three times as long to compile as an unoptimised one. The end-to-end programs keep the
# tree's flags: they scan whole window grabs many times a second while a game runs.
set(HEXABOUND_TEST_COMPILE_OPTIONS -O0)

if(HEXABOUND_WERROR)
  add_compile_options(-Werror)
endif()

set(HEXABOUND_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)

if(HEXABOUND_SANITIZE AND HEXABOUND_FUZZ)
  message(FATAL_ERROR "HEXABOUND_SANITIZE and HEXABOUND_FUZZ are separate trees: configure one of them")
endif()

if(HEXABOUND_SANITIZE)
  # -O1 -g1 after the build type's -O2 -g: a third less compile time, reports still name file and
  # line, and the tests' time goes to Mesa anyway.
  add_compile_options(-O1 -g1 ${HEXABOUND_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
  # Every program of this tree carries the sanitizers' default options (the leak suppressions
  # among them), so a game behaves the same started by CTest, the harness or a person.
  add_library(hexabound_sanitizer_options OBJECT ${CMAKE_SOURCE_DIR}/tests/sanitizers/options.cpp)
  target_compile_definitions(hexabound_sanitizer_options PRIVATE
    HEXABOUND_LSAN_SUPPRESSIONS="${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp")
  # Sanitized programs run several times slower, Mesa's software renderer among them.
  set(HEXABOUND_TIMEOUT_SCALE 4)
else()
  set(HEXABOUND_TIMEOUT_SCALE 1)
endif()

if(HEXABOUND_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "HEXABOUND_FUZZ needs clang: configure a separate tree with CC=clang CXX=clang++")
  endif()
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
  check_cxx_source_compiles([[
    #include <cstddef>
    #include <cstdint>
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }
  ]] HEXABOUND_HAVE_LIBFUZZER)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(NOT HEXABOUND_HAVE_LIBFUZZER)
    unset(HEXABOUND_HAVE_LIBFUZZER CACHE)  # checked again once the package is there
    message(FATAL_ERROR "clang cannot link -fsanitize=fuzzer: install the Debian package libclang-rt-14-dev")
  endif()
  # Everything a fuzz target links is instrumented for coverage and checked by the sanitizers.
  add_compile_options(-fsanitize=fuzzer-no-link ${HEXABOUND_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
  # The same sanitizer defaults as the sanitized tree, the library leak suppressions among them.
  add_library(hexabound_sanitizer_options OBJECT ${CMAKE_SOURCE_DIR}/tests/sanitizers/options.cpp)
  target_compile_definitions(hexabound_sanitizer_options PRIVATE
    HEXABOUND_LSAN_SUPPRESSIONS="${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp")
  add_custom_target(fuzz_targets ALL)
  # One file per target, read by the launcher: its game, its seeds and its kept inputs.
  file(REMOVE_RECURSE "${CMAKE_BINARY_DIR}/fuzz/targets")
  file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz/targets")
endif()

# Links the sanitizers' default options into every executable once all directories are read.
function(hexabound_link_sanitizer_options dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_link_libraries(${target} PRIVATE hexabound_sanitizer_options)
      target_link_options(${target} PRIVATE -Wl,--export-dynamic-symbol=dlclose)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    hexabound_link_sanitizer_options("${sub}")
  endforeach()
endfunction()
if(HEXABOUND_SANITIZE OR HEXABOUND_FUZZ)
  cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL hexabound_link_sanitizer_options "${CMAKE_SOURCE_DIR}")
endif()
