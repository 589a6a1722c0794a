# Staging: every game runs from build/play/<game>/, its executable at the place its
# relative asset paths resolve from.

# hexabound_game(<game> <target> <subdir>): put <target>'s executable in
# play/<game>/<subdir> ("." for the play tree's root) and add the play_<game> target
# that builds the executable and generates its assets.
function(hexabound_game game target subdir)
  if(subdir STREQUAL ".")
    set(dir "${HEXABOUND_PLAY_DIR}/${game}")
  else()
    set(dir "${HEXABOUND_PLAY_DIR}/${game}/${subdir}")
  endif()
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${dir}")
  add_custom_target(play_${game} ALL DEPENDS ${target})
  if(TARGET assets_${game})
    add_dependencies(play_${game} assets_${game})
  endif()
endfunction()

# hexabound_unit_tests(<name> SOURCES ... LIBS ...): a GoogleTest executable run by CTest.
function(hexabound_unit_tests name)
  if(NOT HEXABOUND_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} PROPERTIES LABELS unit DISCOVERY_TIMEOUT 60)
endfunction()
