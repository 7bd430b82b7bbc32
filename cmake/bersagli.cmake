# How a file enters the build. Every .cpp, .c and .h under src/, tools/, tests/, bench/ and
# fuzz/ belongs to a target: a library, test program, benchmark or fuzz target made by the
# helpers below, or a program of its own (add_executable). At the end of the configuration
# orvanta_controlla_sorgenti names any such file that no target holds and stops, so a file
# can never sit in the tree unbuilt and unnoticed. Tests are the files named test_*.cpp.

# The sources (.cpp, .c, .h) of the given folders, relative to the calling folder.
function(orvanta_sorgenti_di variabile)
  set(trovati "")
  foreach(cartella IN LISTS ARGN)
    set(cartella "${cartella}/")
    cmake_path(ABSOLUTE_PATH cartella BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE
               OUTPUT_VARIABLE dove)
    file(GLOB sorgenti CONFIGURE_DEPENDS ${dove}*.cpp ${dove}*.c ${dove}*.h)
    list(APPEND trovati ${sorgenti})
  endforeach()
  list(SORT trovati)
  set(${variabile} ${trovati} PARENT_SCOPE)
endfunction()

# A library of every source in CARTELLE (default: the calling folder alone) but the ESCLUSI
# (a program's own main, which another target holds).
# orvanta_libreria(NOME [OBJECT] [CARTELLE dir...] [ESCLUSI file...] [LIBRERIE lib...]
#                  [PRIVATE lib...])
function(orvanta_libreria nome)
  cmake_parse_arguments(A "OBJECT" "" "CARTELLE;ESCLUSI;LIBRERIE;PRIVATE" ${ARGN})
  if(NOT A_CARTELLE)
    set(A_CARTELLE .)
  endif()
  orvanta_sorgenti_di(sorgenti ${A_CARTELLE})
  foreach(escluso IN LISTS A_ESCLUSI)
    list(REMOVE_ITEM sorgenti ${CMAKE_CURRENT_SOURCE_DIR}/${escluso})
  endforeach()
  if(A_OBJECT)
    add_library(${nome} OBJECT ${sorgenti})
  else()
    add_library(${nome} STATIC ${sorgenti})
  endif()
  set_target_properties(${nome} PROPERTIES LINKER_LANGUAGE CXX)
  target_link_libraries(${nome} PUBLIC ${A_LIBRERIE} PRIVATE ${A_PRIVATE})
endfunction()

# The tests of the calling folder: every test_*.cpp, with the AIUTI (helpers shared by
# them) beside. Without UNO_PER_FILE they make one GoogleTest program NOME, each case a
# CTest test; with it (Qt Test) each file is a program NOME_<file> of its own, run off
# screen.
# orvanta_prove(NOME [UNO_PER_FILE] LIBRERIE lib... [AIUTI file...] [DEFINIZIONI def...])
function(orvanta_prove nome)
  cmake_parse_arguments(A "UNO_PER_FILE" "" "LIBRERIE;AIUTI;DEFINIZIONI" ${ARGN})
  file(GLOB prove CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  list(SORT prove)
  if(A_UNO_PER_FILE)
    foreach(prova IN LISTS prove)
      get_filename_component(file ${prova} NAME_WE)
      set(programma ${nome}_${file})
      add_executable(${programma} ${prova} ${A_AIUTI})
      target_link_libraries(${programma} PRIVATE ${A_LIBRERIE})
      target_compile_definitions(${programma} PRIVATE ${ORVANTA_TEST_DEFINES} ${A_DEFINIZIONI})
      add_test(NAME ${programma} COMMAND ${programma})
      set_tests_properties(${programma} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endforeach()
  else()
    add_executable(${nome} ${prove} ${A_AIUTI})
    target_link_libraries(${nome} PRIVATE ${A_LIBRERIE})
    target_compile_definitions(${nome} PRIVATE ${ORVANTA_TEST_DEFINES} ${A_DEFINIZIONI})
    # A parameterised case is named by its suite's name generator (or its index), never by
    # the printed bytes of its parameter, which hold addresses that change between builds.
    gtest_discover_tests(${nome} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# A benchmark program (Google Benchmark), never run by the tests.
# orvanta_benchmark(NOME SORGENTI file... LIBRERIE lib... [DEFINIZIONI def...])
function(orvanta_benchmark nome)
  cmake_parse_arguments(A "" "" "SORGENTI;LIBRERIE;DEFINIZIONI" ${ARGN})
  add_executable(${nome} ${A_SORGENTI})
  target_link_libraries(${nome} PRIVATE ${A_LIBRERIE})
  target_compile_definitions(${nome} PRIVATE
    ORVANTA_REFERENCE_POEM="${ORVANTA_REFERENCE_POEM}" ORVANTA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ${A_DEFINIZIONI})
endfunction()

# A libFuzzer target, built only with ORVANTA_FUZZ (clang); otherwise its files are only
# claimed, so that the check below knows them.
# orvanta_fuzz(NOME SORGENTI file... [LIBRERIE lib...])
function(orvanta_fuzz nome)
  cmake_parse_arguments(A "" "" "SORGENTI;LIBRERIE" ${ARGN})
  if(NOT ORVANTA_FUZZ)
    list(TRANSFORM A_SORGENTI PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
    set_property(GLOBAL APPEND PROPERTY ORVANTA_SORGENTI_NON_COSTRUITI ${A_SORGENTI})
    return()
  endif()
  add_executable(${nome} ${A_SORGENTI})
  target_compile_options(${nome} PRIVATE ${ORVANTA_FUZZ_FLAGS})
  target_link_options(${nome} PRIVATE ${ORVANTA_FUZZ_FLAGS})
  target_link_libraries(${nome} PRIVATE ${A_LIBRERIE})
endfunction()

# The sources every target of a folder and of the folders below it holds, as absolute paths.
function(orvanta_sorgenti_dei_bersagli cartella variabile)
  set(tutti "")
  get_property(bersagli DIRECTORY ${cartella} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(bersaglio IN LISTS bersagli)
    get_target_property(sorgenti ${bersaglio} SOURCES)
    get_target_property(dove ${bersaglio} SOURCE_DIR)
    foreach(sorgente IN LISTS sorgenti)
      if(sorgente MATCHES "^\\$<" OR sorgente STREQUAL "sorgenti-NOTFOUND")
        continue()
      endif()
      get_filename_component(assoluto ${sorgente} ABSOLUTE BASE_DIR ${dove})
      list(APPEND tutti ${assoluto})
    endforeach()
  endforeach()
  get_property(sotto DIRECTORY ${cartella} PROPERTY SUBDIRECTORIES)
  foreach(figlia IN LISTS sotto)
    orvanta_sorgenti_dei_bersagli(${figlia} trovati)
    list(APPEND tutti ${trovati})
  endforeach()
  set(${variabile} ${tutti} PARENT_SCOPE)
endfunction()

# Stops the configuration, naming each source file that no target holds. It looks only when
# everything is configured (the program, the tests and the benchmarks): a partial build
# leaves folders out on purpose. The glob makes the build configure again whenever a file
# is added, so a new file is checked at the next build.
function(orvanta_controlla_sorgenti)
  file(GLOB_RECURSE albero CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
    src/*.cpp src/*.c src/*.h tools/*.cpp tools/*.c tools/*.h tests/*.cpp tests/*.c tests/*.h
    bench/*.cpp bench/*.c bench/*.h fuzz/*.cpp fuzz/*.c fuzz/*.h)
  if(NOT (ORVANTA_GUI AND ORVANTA_TESTS AND ORVANTA_BENCH))
    message(STATUS "Sources in no target: not checked in a partial configuration")
    return()
  endif()
  orvanta_sorgenti_dei_bersagli(${CMAKE_SOURCE_DIR} nei_bersagli)
  get_property(non_costruiti GLOBAL PROPERTY ORVANTA_SORGENTI_NON_COSTRUITI)
  list(APPEND nei_bersagli ${non_costruiti})
  list(REMOVE_DUPLICATES nei_bersagli)
  string(REPLACE ";" "\n" testo "${nei_bersagli}")
  file(WRITE ${CMAKE_BINARY_DIR}/sorgenti_nei_bersagli.txt "${testo}\n")
  execute_process(
    COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/casa/bersagli.py ${CMAKE_SOURCE_DIR}
            ${CMAKE_BINARY_DIR}/sorgenti_nei_bersagli.txt
    RESULT_VARIABLE esito OUTPUT_VARIABLE uscita ERROR_VARIABLE uscita)
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "${uscita}")
  endif()
endfunction()
