# cmake -DFROM=<play>/<game> -DTO=<play>/<game> -DSKIP=<executable, relative> -DSTAMP=<file> -P CopyPlayTree.cmake
# Copies a game's generated play tree from another build, all but that build's executable.
file(GLOB_RECURSE files RELATIVE "${FROM}" LIST_DIRECTORIES false "${FROM}/*")
foreach(rel IN LISTS files)
  if(rel STREQUAL SKIP OR rel STREQUAL ".assets-stamp")
    continue()
  endif()
  configure_file("${FROM}/${rel}" "${TO}/${rel}" COPYONLY)
endforeach()
file(TOUCH "${STAMP}")
