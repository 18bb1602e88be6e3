# Run by CPack on the staged files before it packs them: the executable and the sound module,
# already stripped of their symbols, also lose the compiler's notes, as Debian's own packaging
# tools do.
foreach(file IN LISTS CPACK_ZIBO_PROGRAM)
  set(program "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${file}")
  if(NOT EXISTS "${program}")
    message(FATAL_ERROR "No program to strip at ${program}")
  endif()
  execute_process(
    COMMAND "${CPACK_OBJCOPY_EXECUTABLE}" --remove-section=.comment --remove-section=.note
            "${program}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
