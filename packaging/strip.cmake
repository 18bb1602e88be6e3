# Run by CPack on the staged files before it packs them: the executable, already stripped of
# its symbols, also loses the compiler's notes, as Debian's own packaging tools do.
set(program "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_ZIBO_PROGRAM}")
if(NOT EXISTS "${program}")
  message(FATAL_ERROR "No program to strip at ${program}")
endif()
execute_process(
  COMMAND "${CPACK_OBJCOPY_EXECUTABLE}" --remove-section=.comment --remove-section=.note
          "${program}"
  COMMAND_ERROR_IS_FATAL ANY)
