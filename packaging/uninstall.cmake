# Removes the files listed in an install manifest, then the game's own folders once empty.
# Run by the uninstall target:
#   cmake -DMANIFEST=<build>/install_manifest.txt -DPROGRAM_DIR=lib/games/zibo
#         -DOWN_DIRS=<folder>:<folder>:... -P uninstall.cmake
# PROGRAM_DIR and OWN_DIRS are relative to the prefix, the OWN_DIRS innermost first; the prefix
# is where the manifest put the executable, PROGRAM_DIR/zibo. Shared folders such as games/ or
# share/applications/ stay.
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to remove: ${MANIFEST} does not exist (install first).")
endif()
file(STRINGS "${MANIFEST}" files)
string(REPLACE ":" ";" OWN_DIRS "${OWN_DIRS}")
set(prefix "")
foreach(file IN LISTS files)
  if(file MATCHES "^(.*)/${PROGRAM_DIR}/zibo$")
    set(prefix "${CMAKE_MATCH_1}")
  endif()
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  endif()
endforeach()
foreach(own IN LISTS OWN_DIRS)
  set(dir "${prefix}/${own}")
  if(NOT prefix STREQUAL "" AND IS_DIRECTORY "${dir}")
    file(GLOB left "${dir}/*")
    if(left STREQUAL "")
      message(STATUS "Removing ${dir}")
      file(REMOVE_RECURSE "${dir}")
    endif()
  endif()
endforeach()
