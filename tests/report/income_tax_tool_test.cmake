# The console tool's options of the income-tax rule: their values, their errors, and the
# schedule and yield under the rule.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_tool.cmake)

set(example --sep , --deposit 1000000 --rate 16 --capitalisation monthly --task size)

# A million at 16 %, capitalised monthly, opened in December 2026: its header and its one year.
run(0 ${example} --tax-rule income-tax --start 2026-12)
foreach(line "Начало вклада:                   12.2026"
             "Ключевая ставка:                   16,00 %"
             "Проценты по другим вкладам:         0,00 руб."
             "Сумма налога:                    1595,00 руб."
             "2027: проценты 172270,80 руб., необлагаемый доход 160000,00 руб., налог 1595 руб.")
    string(FIND "${out}" "${line}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "no line '${line}' in:\n${out}")
    endif()
endforeach()

# The key rate and the other interest as given; the default start is the current month.
run(0 ${example} --tax-rule income-tax --start 2026-12 --key-rate 17,5 --other-interest 500)
if(NOT out MATCHES "2027: проценты 172270,80 руб., необлагаемый доход 175000,00 руб., налог 0 руб.")
    message(FATAL_ERROR "key rate not applied:\n${out}")
endif()
string(TIMESTAMP now "%m.%Y" UTC)
run(0 ${example} --tax-rule income-tax)
if(NOT out MATCHES "Начало вклада: +${now}\n")
    message(FATAL_ERROR "the start is not the current month ${now}:\n${out}")
endif()

# The income-tax rule's own options under the refinancing rule, which would pass them over: a
# usage error that names the option and the rule it needs.
foreach(rule "" "--tax-rule;refinancing")
    foreach(option "--start;2030-01" "--key-rate;5" "--other-interest;7")
        list(GET option 0 name)
        run(64 ${example} ${rule} ${option})
        if(NOT out STREQUAL "" OR NOT err MATCHES "${name}.*--tax-rule income-tax")
            message(FATAL_ERROR "${rule} ${option}: stdout '${out}', stderr '${err}'")
        endif()
    endforeach()
endforeach()

# A choice's value that is none of its values is a usage error, as --task foo is.
foreach(bad "--tax-rule;ndfl" "--capitalisation;weekly" "--task;foo")
    list(GET bad 0 option)
    run(64 ${example} ${bad})
    if(NOT out STREQUAL "" OR NOT err MATCHES "${option} принимает")
        message(FATAL_ERROR "${bad}: stdout '${out}', stderr '${err}'")
    endif()
endforeach()

# A value out of its form or range: status 2 and a message naming the option.
foreach(bad "--start;2020-12" "--start;2101-01" "--start;2026-13"
            "--start;12.2026" "--key-rate;100,5" "--key-rate;-1" "--key-rate;x"
            "--other-interest;-0,01" "--other-interest;many")
    list(GET bad 0 option)
    run(2 ${example} --tax-rule income-tax ${bad})
    if(NOT out STREQUAL "" OR NOT err MATCHES "${option}")
        message(FATAL_ERROR "${bad}: stdout '${out}', stderr '${err}'")
    endif()
endforeach()

# The schedule's rows and the yield follow the rule.
run(0 ${example} --term 2 --tax-rule income-tax --start 2026-12 --schedule)
if(NOT out MATCHES "^Месяц;Календарный месяц;.*\n2;02.2027;1000000,00;26844,44;0,00;0,00;26844,44;1026844,44\n$")
    message(FATAL_ERROR "income-tax schedule:\n${out}")
endif()
run(0 ${example} --tax-rule income-tax --start 2026-12 --yield)
if(NOT out MATCHES "Доходность после налога: +17,07 % годовых\n$")
    message(FATAL_ERROR "income-tax yield:\n${out}")
endif()
