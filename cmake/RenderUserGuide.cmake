# Renders the user guide's Markdown (SOURCE) to a whole HTML page (OUTPUT) with cmark (CMARK):
# cmark writes the body; docs/user-guide.html.in wraps it in a page that names its encoding,
# so that a browser reads the Russian text right from a local file.
execute_process(COMMAND ${CMARK} --to html ${SOURCE}
                OUTPUT_VARIABLE NAKOPUS_GUIDE_BODY
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmark could not render ${SOURCE}")
endif()
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH root)
configure_file(${root}/docs/user-guide.html.in ${OUTPUT} @ONLY)
