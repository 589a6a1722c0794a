# Staging: every game runs from build/play/<game>/, its executable in the run directory that
# cmake/Games.cmake names, where its relative asset paths resolve.

# hexabound_game(<game> <target>): put <target>'s executable in the game's run directory and
# add the play_<game> target that builds the executable and generates its assets.
function(hexabound_game game target)
  hexabound_run_dir(${game} dir)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${dir}")
  add_custom_target(play_${game} ALL DEPENDS ${target})
  if(TARGET assets_${game})
    add_dependencies(play_${game} assets_${game})
  endif()
endfunction()

# hexabound_unit_tests(<name> [GAME <game>] SOURCES ... LIBS ...): a GoogleTest executable
# run by CTest. With GAME, the tests may read the generated play tree (PLAY_TREE, the tree's
# root, and RUN_DIR, where the executable runs), a second test checks that the program links no
# window system, OpenGL or importer (the rules are tested without them), and a third that the
# game's rules library calls none of them.
# What every game's unit tests share (tests/support/), header-only.
add_library(hexabound_test_support INTERFACE)
target_include_directories(hexabound_test_support INTERFACE ${CMAKE_SOURCE_DIR}/tests/support)

function(hexabound_unit_tests name)
  if(NOT HEXABOUND_TESTS OR HEXABOUND_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "GAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${HEXABOUND_TEST_COMPILE_OPTIONS})
  # GoogleTest's header is two seconds of every test file: a program of several files parses it
  # once instead (making the precompiled header costs about as much as three files save).
  list(LENGTH ARG_SOURCES source_count)
  if(source_count GREATER 3)
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} hexabound_test_support GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} PROPERTIES LABELS unit DISCOVERY_TIMEOUT 60)
  if(ARG_GAME)
    hexabound_run_dir(${ARG_GAME} run_dir)
    target_compile_definitions(${name} PRIVATE
      PLAY_TREE="${HEXABOUND_PLAY_DIR}/${ARG_GAME}" RUN_DIR="${run_dir}")
    if(TARGET assets_${ARG_GAME})
      add_dependencies(${name} assets_${ARG_GAME})
    endif()
    add_test(NAME ${name}.LinksNoPlatformLibrary
      COMMAND ${CMAKE_SOURCE_DIR}/cmake/check_links.sh $<TARGET_FILE:${name}>)
    set_tests_properties(${name}.LinksNoPlatformLibrary PROPERTIES LABELS unit)
    # The rules library itself, every file of it, whether a test links that file or not.
    if(TARGET ${ARG_GAME}_rules)
      add_test(NAME ${ARG_GAME}_rules.CallsNoPlatformLibrary
        COMMAND ${CMAKE_SOURCE_DIR}/cmake/check_rules_symbols.sh $<TARGET_FILE:${ARG_GAME}_rules>)
      set_tests_properties(${ARG_GAME}_rules.CallsNoPlatformLibrary PROPERTIES LABELS unit)
    endif()
  endif()
endfunction()

# hexabound_fuzz_target(<name> GAME <game> SOURCES ... LIBS ... [SEEDS <path> ...] [RUNS <n>]):
# a reader's fuzz entry point (LLVMFuzzerTestOneInput), named <game>_<reader>_fuzz. In the ordinary build it is linked with a small
# driver that replays inputs, and CTest replays the seeds (files or directories, relative to
# the game's play tree) and every kept regression input in <game>/tests/fuzz/<name>/.
# In a fuzz build (HEXABOUND_FUZZ) it is a libFuzzer program instead, seeded from the ordinary
# build's play tree (HEXABOUND_SEED_DIR) and run by `hexabound fuzz` and `hexabound test`; RUNS
# gives a slow target fewer executions in the test suite's short run than the default.
function(hexabound_fuzz_target name)
  cmake_parse_arguments(ARG "" "GAME;RUNS" "SOURCES;LIBS;SEEDS" ${ARGN})
  if(HEXABOUND_FUZZ)
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz/bin")
    add_dependencies(fuzz_targets ${name})
    set(lines "game ${ARG_GAME}\nexecutable ${CMAKE_BINARY_DIR}/fuzz/bin/${name}\n")
    foreach(seed IN LISTS ARG_SEEDS)
      string(APPEND lines "seed ${HEXABOUND_SEED_DIR}/${ARG_GAME}/${seed}\n")
    endforeach()
    string(APPEND lines "kept ${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/${name}\n")
    if(ARG_RUNS)
      string(APPEND lines "runs ${ARG_RUNS}\n")
    endif()
    file(WRITE "${CMAKE_BINARY_DIR}/fuzz/targets/${name}" "${lines}")
    return()
  endif()
  if(NOT HEXABOUND_TESTS)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/fuzz/replay.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set(inputs "")
  foreach(seed IN LISTS ARG_SEEDS)
    list(APPEND inputs "${HEXABOUND_PLAY_DIR}/${ARG_GAME}/${seed}")
  endforeach()
  list(APPEND inputs "${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/${name}")
  if(TARGET assets_${ARG_GAME})
    add_dependencies(${name} assets_${ARG_GAME})
  endif()
  add_test(NAME ${name}.ReplaysSeedsAndRegressions COMMAND ${name} ${inputs})
  set_tests_properties(${name}.ReplaysSeedsAndRegressions PROPERTIES LABELS "unit;fuzz")
endfunction()
