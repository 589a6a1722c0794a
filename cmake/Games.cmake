# The games, from the one table of them (share/games.table): the build takes each game's name,
# its run directory inside build/play/<game>/ (where its relative asset paths resolve) and
# whether it has sound. The launcher, the end-to-end harness, the benchmark and icongen read
# the same file.
set(HEXABOUND_GAMES_TABLE_FILE "${CMAKE_SOURCE_DIR}/share/games.table")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${HEXABOUND_GAMES_TABLE_FILE}")
file(STRINGS "${HEXABOUND_GAMES_TABLE_FILE}" game_lines REGEX "^[a-z]")

set(HEXABOUND_GAME_TABLE "")        # "game:run directory", one entry a game
set(HEXABOUND_ALL_GAMES "")
set(HEXABOUND_GAMES_WITH_SOUND "")  # with no audio device they are told to play silently
foreach(line IN LISTS game_lines)
  string(REPLACE "|" ";" fields "${line}")
  list(LENGTH fields field_count)
  if(NOT field_count EQUAL 10)
    message(FATAL_ERROR "${HEXABOUND_GAMES_TABLE_FILE}: ${field_count} fields, not 10, in the line \"${line}\"")
  endif()
  list(GET fields 0 name)
  list(GET fields 1 title)
  list(GET fields 2 dir)
  list(GET fields 3 sound)
  foreach(v name title dir sound)
    string(STRIP "${${v}}" ${v})
  endforeach()
  list(APPEND HEXABOUND_ALL_GAMES ${name})
  list(APPEND HEXABOUND_GAME_TABLE "${name}:${dir}")
  set(HEXABOUND_RUN_DIR_${name} "${dir}")
  set(HEXABOUND_TITLE_${name} "${title}")
  if(sound STREQUAL "sound")
    list(APPEND HEXABOUND_GAMES_WITH_SOUND ${name})
  endif()
endforeach()

# hexabound_run_dir(<game> <out-var>): the absolute run directory of a staged game.
function(hexabound_run_dir game out)
  if(HEXABOUND_RUN_DIR_${game} STREQUAL ".")
    set(${out} "${HEXABOUND_PLAY_DIR}/${game}" PARENT_SCOPE)
  else()
    set(${out} "${HEXABOUND_PLAY_DIR}/${game}/${HEXABOUND_RUN_DIR_${game}}" PARENT_SCOPE)
  endif()
endfunction()
