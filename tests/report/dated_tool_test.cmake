# The console tool's dated deposit: what it refuses, with which exit and which words, and the
# statement's rows.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_tool.cmake)

set(deposit --sep , --open 2026-12-16 --deposit 1000000 --rate 16 --task size --term 12)

# A text that does not read: status 2, nothing on stdout, and on stderr the option and why.
foreach(case
        "--open 2027-02-31|--open|такой даты нет"
        "--open 2020-12-31|--open|от 2021-01-01"
        "--open 16.12.2026|--open|ГГГГ-ММ-ДД"
        "--operation 2027-02-31:100|--operation 2027-02-31:100|такой даты нет"
        "--operation 2026-12-16:100|--operation|позже открытия и раньше окончания"
        "--operation 2027-12-16:100|--operation|позже открытия и раньше окончания"
        "--operation 2027-03-01:0|--operation|не может быть нулевой"
        "--rate-step 2028-01-01:15|--rate-step|позже открытия и раньше окончания"
        "--rate-step 2027-03-16:15,1234567|--rate-step|точнее миллионной доли"
        "--deposit 1000000,005|--deposit|точнее копейки"
        "--operation 2027-03-01|--operation 2027-03-01: сумма не указана|"
        "--deposit -1|--deposit|меньше нуля"
        "--rate 100,5|--rate|больше 100 %"
        "--term 1201|--term|от 1 до 1200"
        "--min-balance 1x|--min-balance|не является числом"
        "--operation 2027-09-01:-1000001|--operation|оставило бы на вкладе -1,00 руб.")
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 option)
    list(GET fields 1 named)
    list(GET fields 2 why)
    separate_arguments(option)
    run(2 ${deposit} ${option})
    if(NOT out STREQUAL "" OR NOT err MATCHES "${named}" OR NOT err MATCHES "${why}")
        message(FATAL_ERROR "${case}: stdout '${out}', stderr '${err}'")
    endif()
endforeach()

# Options that do not go with the model chosen: a usage error, 64, naming them.
foreach(case
        "--tax-rule refinancing|--tax-rule refinancing"
        "--tax 13|--tax нельзя"
        "--refinancing-rate 11|--refinancing-rate нельзя"
        "--start 2026-12|--start нельзя"
        "--term-days 30|--term и --term-days"
        "--credit-day monday|--credit-day принимает opening или month-end"
        "--interest-to cash|--interest-to принимает"
        "--day-basis 360|--day-basis принимает")
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 option)
    list(GET fields 1 why)
    separate_arguments(option)
    run(64 ${deposit} ${option})
    if(NOT out STREQUAL "" OR NOT err MATCHES "${why}")
        message(FATAL_ERROR "${case}: stdout '${out}', stderr '${err}'")
    endif()
endforeach()
foreach(option "--term-days;30" "--operation;2027-01-01:5" "--min-balance;0")
    list(GET option 0 name)
    run(64 --task size ${option})
    if(NOT err MATCHES "${name} действует только вместе с --open")
        message(FATAL_ERROR "${option} without --open: '${err}'")
    endif()
endforeach()

# The statement: a row per event in the order they run on one date.
run(0 ${deposit} --term 2 --capitalisation monthly --top-up 1000
    --operation 2027-01-16:-500 --schedule)
set(expected "Дата;Операция;Сумма, руб.;Проценты, руб.;Остаток, руб.
16.12.2026;открытие;1000000,00;0,00;1000000,00
16.01.2027;проценты;13589,04;13589,04;1013589,04
16.01.2027;пополнение;1000,00;13589,04;1014589,04
16.01.2027;снятие;-500,00;13589,04;1014089,04
16.02.2027;проценты;13780,50;27369,54;1027869,54
")
if(NOT out STREQUAL expected)
    message(FATAL_ERROR "statement:\n${out}")
endif()

# Amounts grouped by threes, with spaces or no-break spaces (U+00A0 in the operation), read as
# the same amounts.
run(0 --sep , --open 2026-12-16 --deposit 1500000 --rate 16 --task size --term 12
    --operation 2027-03-01:-250000,50)
set(plain "${out}")
run(0 --sep , --open 2026-12-16 "--deposit=1 500 000" --rate 16 --task size --term 12
    "--operation=2027-03-01:-250 000,50")
if(NOT out STREQUAL plain)
    message(FATAL_ERROR "grouped amounts:\n${out}\nplain:\n${plain}")
endif()

# --compare with dated deposits (version 3): each dated offer's row is the report of its
# deposit over the horizon's 24 months, without the operations and rate steps dated from that
# maturity on, which its note names; the month-model offer's row is its size report's.
run(0 --sep , --compare ${COMPARISON})
set(table "${out}")
function(figure label)
    if(NOT report MATCHES "\n${label}: +([^ \n]+) (руб\\.|% годовых)\n")
        message(FATAL_ERROR "no ${label}:\n${report}")
    endif()
    set(figures "${figures};${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
set(card --open 2026-12-16 --deposit 1000000 --rate 16 --capitalisation monthly
    --credit-day month-end --interest-to card --min-balance 100000
    --operation 2027-05-20:200000 --operation 2027-09-01:-300000 --rate-step 2027-03-16:15)
set(card_row "по датам, на карту;с 16.12.2026, 16 %, ежемесячно в конце месяца, на карту, 3 операции, 2 смены ставки;24")
set(card_note "Операции и смены ставки с 16.12.2028 не учтены: 2")
set(quarterly --open 2027-01-31 --deposit 250000,5 --top-up 5000 --rate 17,25
    --capitalisation quarterly --day-basis 365 --key-rate 21,5 --other-interest 150000)
set(quarterly_row "400 дней, ежеквартальная;с 31.01.2027, 17,25 %, ежеквартально в день открытия;24")
set(quarterly_note "")
set(month --deposit 100000 --rate 16 --capitalisation monthly --tax 13 --refinancing-rate 7,5)
foreach(offer card quarterly month)
    if(offer STREQUAL "month")
        run(0 --sep , --task size --term 24 ${${offer}} --yield)
        set(labels "Сумма сбережений" "Сумма начисленных процентов" "Сумма налога"
                   "Чистая прибыль")
    else()
        run(0 --sep , ${${offer}} --task size --term 24 --yield)
        set(labels "Сумма сбережений" "Сумма начисленных процентов" "Сумма налога"
                   "Чистая прибыль" "Внесено")
    endif()
    set(report "\n${out}")
    set(figures "")
    foreach(label ${labels} "Доходность после налога")
        figure("${label}")
    endforeach()
    if(offer STREQUAL "month")
        # The month model's report has no sum paid in: 100 000 paid once.
        list(INSERT figures 5 "100000,00")
        set(expected "\n16 %, ежемесячная;100000 руб. + 0 руб./мес., 16 %, ежемесячная, налог 13 %;24${figures};\n")
    else()
        set(expected "\n${${offer}_row}${figures};${${offer}_note}\n")
    endif()
    string(FIND "${table}" "${expected}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "${offer}: no row '${expected}' in\n${table}")
    endif()
endforeach()
