# run(EXPECTED_CODE ARGS…): runs nakopus-report (${TOOL}) with the arguments, fails unless it
# exits with the expected code, and leaves its output in `out` and `err`. A run that hangs (on a
# file that never ends) fails after two minutes instead of holding the test.
function(run expected_code)
    execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out
                    ERROR_VARIABLE err TIMEOUT 120)
    if(NOT code EQUAL expected_code)
        message(FATAL_ERROR "nakopus-report ${ARGN}: exit ${code}, expected ${expected_code}\n${out}${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()
