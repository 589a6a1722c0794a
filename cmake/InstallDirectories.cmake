# Run by the install before it writes a file: the folders it is about to make, the outermost of
# each branch once, named as the install manifest names files, into HEXABOUND_INSTALL_DIRECTORIES.
# An uninstall takes away what they leave empty, and no folder that was there before; the
# project's own two folders are listed also when an earlier install made them, and the folders an
# earlier install made stay listed while they are there, so that installing again forgets none.
set(made "")
if(EXISTS "${HEXABOUND_INSTALL_DIRECTORIES}")
  file(STRINGS "${HEXABOUND_INSTALL_DIRECTORIES}" earlier)
  foreach(path IN LISTS earlier)
    if(IS_DIRECTORY "$ENV{DESTDIR}${path}")
      list(APPEND made "${path}")
    endif()
  endforeach()
endif()
foreach(dir games lib/games/hexabound share/games/hexabound share/applications share/icons/hicolor/64x64/apps
            share/icons/hicolor/256x256/apps share/man/man6 share/metainfo)
  set(path "${CMAKE_INSTALL_PREFIX}")
  string(REPLACE "/" ";" parts "${dir}")
  foreach(part "" ${parts})
    if(part)
      string(APPEND path "/${part}")
    endif()
    list(FIND made "${path}" at)
    if(NOT at EQUAL -1)
      break()
    endif()
    if(NOT EXISTS "$ENV{DESTDIR}${path}" OR path MATCHES "/games/hexabound$")
      list(APPEND made "${path}")
      break()
    endif()
  endforeach()
endforeach()
list(JOIN made "\n" text)
file(WRITE "${HEXABOUND_INSTALL_DIRECTORIES}" "${text}\n")
