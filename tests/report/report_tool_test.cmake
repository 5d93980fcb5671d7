# Runs nakopus-report the way tests and benchmarks use it and checks its exit codes and output.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_tool.cmake)

function(expect_lines count)
    string(REGEX MATCHALL "\n" ends "${out}")
    list(LENGTH ends lines)
    if(NOT lines EQUAL count)
        message(FATAL_ERROR "expected ${count} lines, got ${lines}:\n${out}")
    endif()
endfunction()

# The report on the window's initial texts, byte for byte; the same text checks the installed
# program in scripts/distro-build.sh.
run(0 --sep ,)
file(READ ${DEFAULT_REPORT} expected)
if(NOT out STREQUAL expected OR NOT err STREQUAL "")
    message(FATAL_ERROR "default report:\n${out}${err}\nexpected:\n${expected}")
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
if(NOT err STREQUAL "Ошибка вычисления: недопустимая операция\n")
    message(FATAL_ERROR "fault not named: ${err}")
endif()

run(64 --bogus 1)
run(64 --cap 5)

# The schedule: the CSV header, then one row a month.
run(0 --sep . --task size --term 2 --cap 2 --begin 10000 --renewal 1000 --profit 12 --schedule)
set(expected "Месяц;Внесено, руб.;Начислено процентов, руб.;Налогооблагаемый доход, руб.;\
Налог, руб.;Чистая прибыль, руб.;Сбережения, руб.
1;10000.00;100.00;8.33;2.92;97.08;10097.08
2;11000.00;210.00;17.50;6.12;203.88;11203.88
")
if(NOT out STREQUAL expected OR NOT err STREQUAL "")
    message(FATAL_ERROR "schedule of the worked example:\n${out}${err}")
endif()

# Each row's month and five figures are those of the size report for its term.
set(terms --sep , --task size --cap 2 --renewal 1000)
run(0 ${terms} --term 36 --schedule)
expect_lines(37)
# One list of every field: the 7 titles, then 7 fields a row.
string(REPLACE "\n" ";" fields "${out}")
foreach(month RANGE 1 36)
    math(EXPR at "${month} * 7")
    list(SUBLIST fields ${at} 7 row)
    list(REMOVE_AT row 1) # the sum paid in is not in the report
    run(0 ${terms} --term ${month})
    # The six result lines follow the two roubles lines of the header.
    string(REGEX MATCHALL "[^ \n]+ (мес|руб)\\.\n" report "${out}")
    list(SUBLIST report 2 6 report)
    string(REGEX REPLACE " (мес|руб)\\.\n" "" report "${report}")
    if(NOT row STREQUAL report)
        message(FATAL_ERROR "month ${month}: schedule row ${row}, size report ${report}")
    endif()
endforeach()

run(2 --sep , --profit abc --schedule)
if(NOT out STREQUAL "" OR NOT err MATCHES "Ошибка")
    message(FATAL_ERROR "schedule, bad text: stdout '${out}', stderr '${err}'")
endif()

# Doubling every month from 10^307: months 1 to 4, then month 5 overflows.
run(3 --sep , --task size --term 10 --cap 1 --begin 1e307 --profit 1200 --refin 1200 --schedule)
expect_lines(5)
if(NOT out MATCHES "\n4;" OR NOT err STREQUAL "Ошибка вычисления: переполнение\n")
    message(FATAL_ERROR "schedule with a fault: stdout '${out}', stderr '${err}'")
endif()

run(4 --sep , --profit 0 --schedule)
if(NOT out STREQUAL "" OR NOT err STREQUAL "Отсутствует источник увеличения сбережений.\n")
    message(FATAL_ERROR "schedule without growth: stdout '${out}', stderr '${err}'")
endif()
run(4 --task size --term 1201 --schedule)

# The options' names and their earlier ones set the same fields: the same bytes, report and
# schedule alike, on terms where every field tells.
set(named --sep , --task size --term 30 --deposit 12000 --top-up 500 --rate 9,5 --tax 20
    --refinancing-rate 8)
set(earlier --sep , --task size --term 30 --begin 12000 --renewal 500 --profit 9,5 --tax 20
    --refin 8)
foreach(extra "" --schedule)
    run(0 ${named} ${extra})
    set(by_name "${out}")
    run(0 ${earlier} ${extra})
    if(NOT out STREQUAL by_name)
        message(FATAL_ERROR "${named} ${extra}:\n${by_name}\nearlier names:\n${out}")
    endif()
endforeach()
if(NOT by_name MATCHES "\n30;26500,00;")
    message(FATAL_ERROR "the deposit and top-up options did not reach the schedule:\n${by_name}")
endif()
# Each capitalisation by name is the list's item of --cap, and shows in the header.
set(captions "без капитализации" "ежемесячная" "ежеквартальная" "полугодавая" "ежегодная")
set(index 0)
foreach(name none monthly quarterly half-yearly yearly)
    list(GET captions ${index} caption)
    run(0 ${named} --capitalisation ${name})
    set(by_name "${out}")
    run(0 ${earlier} --cap ${index})
    if(NOT out STREQUAL by_name OR NOT out MATCHES "Капитализация процентов: ${caption}\n")
        message(FATAL_ERROR "--capitalisation ${name}:\n${by_name}\n--cap ${index}:\n${out}")
    endif()
    math(EXPR index "${index} + 1")
endforeach()
run(64 --capitalisation 2)
run(64 --capitalisation Monthly)

run(0 --help)
if(NOT out MATCHES "^Использование:\n  nakopus-report " OR NOT out MATCHES "--schedule" OR NOT out MATCHES "--yield"
   OR NOT out MATCHES "--compare ФАЙЛ" OR NOT out MATCHES "--refinancing-rate ТЕКСТ" OR NOT err STREQUAL "")
    message(FATAL_ERROR "help: stdout '${out}', stderr '${err}'")
endif()
set(help "${out}")
run(0 -h)
if(NOT out STREQUAL help)
    message(FATAL_ERROR "-h is not --help:\n${out}")
endif()
run(0 --version)
if(NOT out STREQUAL "nakopus-report ${VERSION}\n")
    message(FATAL_ERROR "version: '${out}'")
endif()
run(64 --schedule --bogus)
run(64 --schedule 1)

# --yield: the report's own bytes unchanged, then the two yield lines.
function(expect_yield_added)
    run(0 ${ARGN})
    set(plain "${out}")
    run(0 ${ARGN} --yield)
    string(LENGTH "${plain}" length)
    string(SUBSTRING "${out}" 0 ${length} head)
    string(SUBSTRING "${out}" ${length} -1 tail)
    if(NOT head STREQUAL plain OR NOT tail MATCHES
       "^Доходность до налога:         [ 0-9,.-]+ % годовых\nДоходность после налога:      [ 0-9,.-]+ % годовых\n$")
        message(FATAL_ERROR "--yield with ${ARGN}:\n${out}\nwithout it:\n${plain}")
    endif()
    set(tail "${tail}" PARENT_SCOPE)
endfunction()
expect_yield_added(--sep ,)
expect_yield_added(--sep , --task size --term 36 --capitalisation quarterly --top-up 1000 --rate 16 --refinancing-rate 7,5)
# 10 % capitalised monthly, untaxed below the refinancing rate: 10.47 % a year either way.
expect_yield_added(--sep , --task size --capitalisation monthly)
if(NOT tail MATCHES "^[^\n]* 10,47 % годовых\n[^\n]* 10,47 % годовых\n$")
    message(FATAL_ERROR "monthly 10 %:\n${tail}")
endif()
# Without figures there is nothing to add to.
foreach(case "2;--rate;abc" "3;--task;size;--rate;0;--refinancing-rate;-1" "0;--rate;0")
    list(POP_FRONT case code)
    run(${code} --sep , ${case})
    set(plain "${out}${err}")
    run(${code} --sep , ${case} --yield)
    if(NOT "${out}${err}" STREQUAL plain)
        message(FATAL_ERROR "--yield changed an outcome without figures (${case}):\n${out}${err}")
    endif()
endforeach()
run(64 --yield --schedule)

# --compare: the saved comparison's table, each offer's figures those of its size report for
# the horizon (24 months) and its yield that of --yield.
run(0 --sep , --compare ${COMPARISON})
if(NOT out MATCHES "^Вклад;Условия;Срок, мес.;Сбережения, руб.;")
    message(FATAL_ERROR "comparison header:\n${out}")
endif()
expect_lines(4)
set(table "${out}")
set(offer1 --deposit 100000 --rate 16 --capitalisation monthly --tax 13 --refinancing-rate 7,5)
set(offer2 --deposit 100000 --rate 17 --capitalisation yearly --tax 13 --refinancing-rate 7,5)
set(offer3 --deposit 50000 --top-up 5000 --rate 15,5 --capitalisation quarterly --tax 13 --refinancing-rate 7,5)
foreach(n 1 2 3)
    run(0 --sep , --task size --term 24 ${offer${n}} --yield)
    # The two roubles lines of the header, the five of the figures, the two yields.
    string(REGEX MATCHALL "[^ \n]+ (руб\\.|% годовых)\n" report "${out}")
    string(REGEX REPLACE " (руб\\.|% годовых)\n" "" report "${report}")
    list(GET report 2 interest)
    list(GET report 4 tax)
    list(GET report 5 net)
    list(GET report 6 savings)
    list(GET report 8 yield)
    string(REGEX MATCH "\n[^\n]*;24;${savings};${interest};${tax};${net};[0-9,]+;${yield};\n"
           row "${table}")
    if(NOT row)
        message(FATAL_ERROR "offer ${n}: no row with ${savings} ${interest} ${tax} ${net} ${yield}:\n${table}")
    endif()
endforeach()
run(0 --sep . --compare ${COMPARISON})
if(NOT out MATCHES ";24;134455\\.93;")
    message(FATAL_ERROR "comparison with a point:\n${out}")
endif()

# A name that holds a NUL is written whole: the CSV is byte for byte that of the same name
# with another byte in its place.
file(READ ${COMPARISON} saved)
foreach(byte 00 01)
    string(REPLACE "16 %, ежемесячная" "A\\u00${byte}B" named "${saved}")
    file(WRITE ${WORK_DIR}/name${byte}.nakopus "${named}")
    execute_process(COMMAND ${TOOL} --sep , --compare ${WORK_DIR}/name${byte}.nakopus
                    RESULT_VARIABLE code OUTPUT_FILE ${WORK_DIR}/name${byte}.csv)
    file(READ ${WORK_DIR}/name${byte}.csv csv${byte} HEX)
    if(NOT code EQUAL 0 OR NOT csv${byte} MATCHES "0a41${byte}423b")
        message(FATAL_ERROR "--compare with the name A\\u00${byte}B: exit ${code}, CSV ${csv${byte}}")
    endif()
endforeach()
string(REPLACE "0a4100423b" "0a4101423b" csv00 "${csv00}")
if(NOT csv00 STREQUAL csv01)
    message(FATAL_ERROR "--compare with a NUL in a name:\n${csv00}\n${csv01}")
endif()

# Refused files: nothing on stdout, the file and the reason on stderr, as the window says it.
string(SUBSTRING "${saved}" 0 200 cut)
string(REPLACE "\"version\": 1" "\"version\": 5" newer "${saved}")
file(WRITE ${WORK_DIR}/cut.nakopus "${cut}")
file(WRITE ${WORK_DIR}/newer.nakopus "${newer}")
file(MAKE_DIRECTORY ${WORK_DIR}/folder.nakopus)
file(WRITE ${WORK_DIR}/unreadable.nakopus "${saved}")
file(CHMOD ${WORK_DIR}/unreadable.nakopus PERMISSIONS OWNER_WRITE)
set(cases "${DEFAULT_REPORT}|не сравнение вкладов Накопуса" "${WORK_DIR}/cut.nakopus|повреждён"
          "${WORK_DIR}/newer.nakopus|создан более новой версией Накопуса"
          "${WORK_DIR}/missing.nakopus|не найден" "${WORK_DIR}/folder.nakopus|это папка")
# Whoever may read any file (root) reads it anyway.
execute_process(COMMAND cat ${WORK_DIR}/unreadable.nakopus RESULT_VARIABLE unreadable
                OUTPUT_QUIET ERROR_QUIET)
if(NOT unreadable EQUAL 0)
    list(APPEND cases "${WORK_DIR}/unreadable.nakopus|нет прав на чтение")
endif()
# Ours past the reader's limit: too large, not "not ours".
string(REPEAT " " 33554432 padding)
file(WRITE ${WORK_DIR}/large.nakopus "${saved}${padding}")
set(padding)
list(APPEND cases "${WORK_DIR}/large.nakopus|слишком большой (больше 32 МиБ)")
# What is not a file is refused at once, never waited on: a named pipe with no writer, a device.
file(REMOVE ${WORK_DIR}/pipe.nakopus)
execute_process(COMMAND mkfifo ${WORK_DIR}/pipe.nakopus RESULT_VARIABLE made)
if(made EQUAL 0)
    list(APPEND cases "${WORK_DIR}/pipe.nakopus|это канал, а не файл")
endif()
if(EXISTS /dev/null)
    list(APPEND cases "/dev/null|это устройство, а не файл")
endif()
foreach(case ${cases})
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 path)
    list(GET case 1 reason)
    run(5 --compare ${path})
    if(NOT out STREQUAL "" OR NOT err STREQUAL "Не удалось открыть файл «${path}»: ${reason}.\n")
        message(FATAL_ERROR "--compare ${path}: stdout '${out}', stderr '${err}'")
    endif()
endforeach()
run(64 --compare ${COMPARISON} --rate 10)
run(64 --compare ${COMPARISON} --yield)
run(64 --compare)

# "--name=value" is "--name value".
run(0 --sep=, --task=size --deposit=12000 --capitalisation=monthly)
set(attached "${out}")
run(0 --sep , --task size --deposit 12000 --capitalisation monthly)
if(NOT out STREQUAL attached)
    message(FATAL_ERROR "--name=value:\n${attached}\n--name value:\n${out}")
endif()

# What was wrong, on stderr, and nothing on stdout: a usage error names the argument and why in
# one line before the usage; an input error adds the option and text that readMonthTerms stopped at
# (the first in its order) to the error box's line. Each case: exit|arguments|stderr's lines.
set(usage_error "nakopus-report: ")
set(input_error "Ошибка: Неверно указаны исходные данные\n")
set(cases
    "64|--frobnicate|${usage_error}неизвестный параметр --frobnicate"
    "64|--sep , extra|${usage_error}лишний аргумент «extra»"
    "64|--rate 10 --deposit|${usage_error}у --deposit нет значения"
    "64|--schedule --yield|${usage_error}--schedule и --yield нельзя указать вместе"
    "64|--schedule=1|${usage_error}--schedule не принимает значения"
    "64|--sep ab|${usage_error}--sep принимает только «.» или «,», а не «ab»"
    "64|--sep 5 --task size --term 2|${usage_error}--sep принимает только «.» или «,», а не «5»"
    "64|--sep e --deposit 1e5|${usage_error}--sep принимает только «.» или «,», а не «e»"
    "64|--capitalisation Monthly|${usage_error}--capitalisation принимает none, monthly, quarterly, half-yearly или yearly, а не «Monthly»"
    "64|--cap 5|${usage_error}--cap принимает номер пункта от -1 до 4, а не «5»"
    "64|--task both|${usage_error}--task принимает time или size, а не «both»"
    "64|--compare c.nakopus --rate 10|${usage_error}--compare нельзя указать вместе с --rate"
    "64|--compare c.nakopus --yield|${usage_error}--compare и --yield нельзя указать вместе"
    "2|--deposit abc|${input_error}--deposit: «abc» не является числом"
    "2|--deposit=abc|${input_error}--deposit: «abc» не является числом"
    "2|--sep , --profit 1.5|${input_error}--profit: «1.5» не является числом"
    "2|--tax x --refin y --rate 1e5000 --deposit 1e400|${input_error}--deposit: «1e400» слишком велико по модулю"
    "2|--tax x --refin y --rate 1e5000|${input_error}--rate: «1e5000» не является числом"
    "2|--refinancing-rate y --tax x|${input_error}--tax: «x» не является числом"
    "2|--target 1e306|${input_error}--target: «1e306» слишком велико по модулю"
    "2|--term x --target y|${input_error}--target: «y» не является числом"
    "2|--task size --target y --term 2147483648|${input_error}--term: «2147483648» не является целым числом от -2147483648 до 2147483647"
    "2|--schedule --task size --term 12,5|${input_error}--term: «12,5» не является целым числом от -2147483648 до 2147483647"
)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 code)
    list(GET case 1 arguments)
    list(GET case 2 expected)
    separate_arguments(arguments UNIX_COMMAND "${arguments}")
    run(${code} ${arguments})
    if(code EQUAL 64)
        string(APPEND expected "\nИспользование:\n")
        string(FIND "${err}" "${expected}" at)
    else()
        string(COMPARE EQUAL "${err}" "${expected}\n" same)
        set(at 1)
        if(same)
            set(at 0)
        endif()
    endif()
    if(NOT out STREQUAL "" OR NOT at EQUAL 0)
        message(FATAL_ERROR "nakopus-report ${arguments}: stdout '${out}', stderr\n${err}expected\n${expected}")
    endif()
endforeach()
