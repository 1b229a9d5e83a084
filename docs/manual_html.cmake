# cmake -DPYTHON=python3 -DSOURCE=manual.md -DTEMPLATE=manual.html.in -DOUTPUT=manual.html -P
# manual_html.cmake: the Markdown of SOURCE as HTML (python3-markdown, with its tables), put
# into the page of TEMPLATE.
execute_process(
  COMMAND ${PYTHON} -m markdown -x markdown.extensions.tables -o html ${SOURCE}
  OUTPUT_VARIABLE MANUAL_BODY
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "python3 -m markdown could not convert ${SOURCE}")
endif()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
