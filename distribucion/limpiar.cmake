# Run by cpack on the staged package before it is built: the programs lose the section of
# compiler notes that stripping leaves, as Debian's own packages do.
file(GLOB_RECURSE programas "${CPACK_TEMPORARY_DIRECTORY}/*/bin/*")
foreach(programa ${programas})
  execute_process(COMMAND objcopy --remove-section=.comment ${programa} RESULT_VARIABLE fallo)
  if(fallo)
    message(FATAL_ERROR "objcopy failed on ${programa}")
  endif()
endforeach()
