# Makes one compressed manual page: the scdoc source SORGENTE, with the line @COMANDI@
# replaced by the sections SEZIONI/*.scd in name order, through scdoc and gzip -9n into
# USCITA. Run as cmake -DSORGENTE= -DSEZIONI= -DSCDOC= -DGZIP= -DUSCITA= -P this file.
file(READ ${SORGENTE} testo)
file(GLOB sezioni ${SEZIONI}/*.scd)
list(SORT sezioni)
set(comandi "")
foreach(sezione IN LISTS sezioni)
  file(READ ${sezione} parte)
  string(APPEND comandi "${parte}")
endforeach()
string(REPLACE "@COMANDI@\n" "${comandi}" testo "${testo}")

get_filename_component(cartella ${USCITA} DIRECTORY)
get_filename_component(nome ${USCITA} NAME_WLE)
set(scd ${cartella}/${nome}.scd)
set(roff ${cartella}/${nome})
file(WRITE ${scd} "${testo}")
execute_process(COMMAND ${SCDOC} INPUT_FILE ${scd} OUTPUT_FILE ${roff}
                RESULT_VARIABLE esito ERROR_VARIABLE errore)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "scdoc refused ${SORGENTE}: ${errore}")
endif()
# Commands, paths and variables must read as typed: no hyphenation anywhere (.nh after
# the title line, which scdoc writes first).
file(READ ${roff} pagina)
string(REGEX REPLACE "(\n\\.TH [^\n]*\n)" "\\1.nh\n" pagina "${pagina}")
file(WRITE ${roff} "${pagina}")
# -n leaves the name and time out of the header, so that the same page gives the same bytes.
execute_process(COMMAND ${GZIP} -9n -c ${roff} OUTPUT_FILE ${USCITA} RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${roff}")
endif()
