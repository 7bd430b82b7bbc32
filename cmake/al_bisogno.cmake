# Libraries loaded when first called (dlopen) rather than linked, so that a process that
# never needs them does not pay for loading and relocating them, and the libraries they
# bring, at every start: a target takes their headers and the sonames to load, read here
# from the libraries pkg-config finds, and links none of them.

# The soname of `libreria` (found in `cartelle`) in `variabile`, seen by every folder (the
# tests name them); the file's path stays in percorso_<variabile> for the tests that hide it.
function(orvanta_soname variabile libreria cartelle)
  find_library(percorso_${variabile} ${libreria} HINTS ${cartelle} REQUIRED)
  execute_process(COMMAND objdump -p ${percorso_${variabile}} OUTPUT_VARIABLE intestazioni COMMAND_ERROR_IS_FATAL ANY)
  if(NOT intestazioni MATCHES "SONAME +([^\n]+)")
    message(FATAL_ERROR "${percorso_${variabile}} has no SONAME")
  endif()
  set(${variabile} ${CMAKE_MATCH_1} CACHE INTERNAL "")
endfunction()
