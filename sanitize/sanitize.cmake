# The sanitizer build: -DORVANTA_SANITIZE=address,undefined (any list -fsanitize takes)
# compiles and links every target with those sanitizers, the program and its windows
# included, with gcc or clang. Every executable then carries the options of opzioni.cpp.in:
# a report ends the process with an error, and the leaks of system libraries listed in
# lsan.supp are not reported. scripts/sanitize.sh builds and runs the suite this way.
add_compile_options(-fsanitize=${ORVANTA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=${ORVANTA_SANITIZE})

set(ORVANTA_LSAN_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/lsan.supp)
configure_file(${CMAKE_CURRENT_LIST_DIR}/opzioni.cpp.in ${CMAKE_BINARY_DIR}/opzioni_sanitizer.cpp @ONLY)

# Adds the options to every executable defined in `dir` and below it; called once all
# targets exist.
function(orvanta_sanitize_executables dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/opzioni_sanitizer.cpp)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    orvanta_sanitize_executables(${subdir})
  endforeach()
endfunction()
