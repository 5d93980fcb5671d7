# Renders a user guide's Markdown (SOURCE) to a whole HTML page (OUTPUT) with cmark (CMARK):
# cmark writes the body; docs/user-guide.html.in wraps it in a page that names its encoding,
# so that a browser reads the Russian text right from a local file, and its language
# (LANGUAGE), and takes its title from the guide's first heading.
execute_process(COMMAND ${CMARK} --to html ${SOURCE}
                OUTPUT_VARIABLE NAKOPUS_GUIDE_BODY
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmark could not render ${SOURCE}")
endif()
if(NOT NAKOPUS_GUIDE_BODY MATCHES "^<h1>([^<]*)</h1>")
    message(FATAL_ERROR "${SOURCE} does not begin with its title, a first-level heading")
endif()
set(NAKOPUS_GUIDE_TITLE ${CMAKE_MATCH_1})
set(NAKOPUS_GUIDE_LANGUAGE ${LANGUAGE})
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH root)
configure_file(${root}/docs/user-guide.html.in ${OUTPUT} @ONLY)
