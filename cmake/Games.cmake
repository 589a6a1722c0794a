# The one list of the games, each with the directory inside build/play/<game>/ that its
# executable runs from (its relative asset paths resolve there). The build reads it here;
# the launcher and the end-to-end harness read the same lines.
set(HEXABOUND_GAME_TABLE
  "alvora:."
  "brenmoor:bin"
  "cindral:."
  "dorveth:bin"
  "eskarn:bin"
  "falkrey:bin")

# The games that play music: with no audio device they are told to play silently.
set(HEXABOUND_GAMES_WITH_SOUND dorveth eskarn falkrey)

set(HEXABOUND_ALL_GAMES "")
foreach(entry IN LISTS HEXABOUND_GAME_TABLE)
  string(REPLACE ":" ";" pair "${entry}")
  list(GET pair 0 name)
  list(GET pair 1 dir)
  list(APPEND HEXABOUND_ALL_GAMES ${name})
  set(HEXABOUND_RUN_DIR_${name} "${dir}")
endforeach()

# hexabound_run_dir(<game> <out-var>): the absolute run directory of a staged game.
function(hexabound_run_dir game out)
  if(HEXABOUND_RUN_DIR_${game} STREQUAL ".")
    set(${out} "${HEXABOUND_PLAY_DIR}/${game}" PARENT_SCOPE)
  else()
    set(${out} "${HEXABOUND_PLAY_DIR}/${game}/${HEXABOUND_RUN_DIR_${game}}" PARENT_SCOPE)
  endif()
endfunction()
