# Runs nakopus-report the way tests and benchmarks use it and checks its exit codes and output.
function(run expected_code)
    execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    if(NOT code EQUAL expected_code)
        message(FATAL_ERROR "nakopus-report ${ARGN}: exit ${code}, expected ${expected_code}\n${out}${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_lines count)
    string(REGEX MATCHALL "\n" ends "${out}")
    list(LENGTH ends lines)
    if(NOT lines EQUAL count)
        message(FATAL_ERROR "expected ${count} lines, got ${lines}:\n${out}")
    endif()
endfunction()

run(0 --sep ,)
expect_lines(13)
if(NOT out MATCHES "Сумма сбережений:              100416,67 руб.\n$")
    message(FATAL_ERROR "default report ends wrongly:\n${out}")
endif()

run(0 --sep , --task size)
expect_lines(13)
if(NOT out MATCHES "Продолжительность сбережений:         12 мес.")
    message(FATAL_ERROR "size report wrong:\n${out}")
endif()

run(2 --sep , --profit abc)
if(NOT out STREQUAL "" OR NOT err MATCHES "Ошибка")
    message(FATAL_ERROR "bad text: stdout '${out}', stderr '${err}'")
endif()

run(3 --sep , --task size --profit 0 --refin -1)
expect_lines(7)
if(NOT err MATCHES "invalid operation")
    message(FATAL_ERROR "fault not named: ${err}")
endif()

run(64 --bogus 1)
run(64 --cap 5)
