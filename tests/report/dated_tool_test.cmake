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
        "--credit-day monday|--credit-day принимает opening, month-end или next-month-first"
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

# Savings accounts, rates by balance, the top-up's day and early closing: what is refused, with
# which exit and which words. A text out of its limits: status 2 naming the option.
set(account --sep , --open 2026-12-19 --account --deposit 800000 --rate 18
    --capitalisation monthly)
foreach(case
        "--close 2026-12-19|--close|позже открытия, не дальше 36525 дн."
        "--close 2126-12-21|--close|позже открытия, не дальше 36525 дн."
        "--close 2027-02-30|--close|такой даты нет"
        "--close 2027-04-15 --capitalisation none|--capitalisation|«без капитализации» — у накопительного счёта"
        "--close 2027-04-15 --operation 2027-04-15:100|--operation 2027-04-15:100|раньше окончания"
        "--task size|--close|дата не указана"
        "--close 2027-04-15 --top-up-day 0|--top-up-day|день месяца от 1 до 31"
        "--close 2027-04-15 --top-up-day 32|--top-up-day|день месяца от 1 до 31"
        "--close 2027-04-15 --top-up-day пятое|--top-up-day|не является целым числом")
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 option)
    list(GET fields 1 named)
    list(GET fields 2 why)
    separate_arguments(option)
    run(2 ${account} ${option})
    if(NOT out STREQUAL "" OR NOT err MATCHES "${named}: [^\n]*${why}")
        message(FATAL_ERROR "${case}: stdout '${out}', stderr '${err}'")
    endif()
endforeach()
foreach(case
        "--balance-rate 200000:5 --balance-rate 100000:4|--balance-rate 100000:4|должны возрастать"
        "--balance-rate 200000:5 --balance-rate 200000:4|--balance-rate 200000:4|должны возрастать"
        "--balance-rate 1:1 --balance-rate 2:1 --balance-rate 3:1 --balance-rate 4:1|--balance-rate 4:1|не больше 3"
        "--balance-rate 100000|--balance-rate 100000|ставка не указана"
        "--balance-rate 100000:101|--balance-rate 100000:101|больше 100 %"
        "--close-early 2026-12-16|--close-early|позже открытия и раньше окончания"
        "--close-early 2027-12-16|--close-early|позже открытия и раньше окончания"
        "--close-early 2027-03-29 --task time|--close-early|только в задаче «Сумма через срок»"
        "--close-early 2027-03-29 --early-rate 0:1|--early-rate 0:1|дни хранения считаются от 1"
        "--close-early 2027-03-29 --early-rate 1:101%|--early-rate 1:101%|доля ставки больше 100 %"
        "--close-early 2027-03-29 --early-rate 1:%|--early-rate 1:%|доля ставки не указана")
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 option)
    list(GET fields 1 named)
    list(GET fields 2 why)
    separate_arguments(option)
    run(2 ${deposit} ${option})
    if(NOT out STREQUAL "" OR NOT err MATCHES "${named}: [^\n]*${why}")
        message(FATAL_ERROR "${case}: stdout '${out}', stderr '${err}'")
    endif()
endforeach()
# A closing whose payout would be below zero: 100 000 at 25 % to a card for five years, closed on
# day 1500, has had more paid to the card than the principal and the interest counted again.
run(2 --sep , --open 2027-01-01 --term 60 --deposit 100000 --rate 25 --capitalisation monthly
    --interest-to card --close-early 2031-02-09)
if(NOT out STREQUAL "" OR NOT err MATCHES
   "--close-early: Досрочное закрытие 09.02.2031: выплата была бы меньше нуля \\(-[0-9]+,[0-9][0-9] руб\\.\\)")
    message(FATAL_ERROR "payout below zero: stdout '${out}', stderr '${err}'")
endif()

# Options that do not go together, or with no --open: a usage error, 64, naming them.
foreach(case
        "--close 2027-06-01|--close действует только вместе с --account"
        "--partial-period forfeited|--partial-period действует только вместе с --account"
        "--account --close 2027-06-01|--account и --term нельзя"
        "--early-rate 1:0,01|--early-rate действует только вместе с --close-early"
        "--partial-period some|--partial-period принимает paid или forfeited"
        "--accrual weekly|--accrual принимает daily или minimum"
        "--balance-reading all|--balance-reading принимает parts или whole")
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 option)
    list(GET fields 1 why)
    separate_arguments(option)
    run(64 ${deposit} ${option})
    if(NOT out STREQUAL "" OR NOT err MATCHES "${why}")
        message(FATAL_ERROR "${case}: stdout '${out}', stderr '${err}'")
    endif()
endforeach()
foreach(case
        "--term-days 30|--account и --term-days нельзя указать вместе"
        "--close-early 2027-03-01|--close-early нельзя указать вместе с --account")
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 option)
    list(GET fields 1 why)
    separate_arguments(option)
    run(64 ${account} --close 2027-06-01 ${option})
    if(NOT out STREQUAL "" OR NOT err MATCHES "${why}")
        message(FATAL_ERROR "${case}: stdout '${out}', stderr '${err}'")
    endif()
endforeach()
foreach(option "--account" "--close;2027-01-01" "--close-early;2027-01-01" "--accrual;minimum"
        "--balance-rate;1:1" "--top-up-day;5")
    list(GET option 0 name)
    run(64 --task size ${option})
    if(NOT err MATCHES "${name} действует только вместе с --open")
        message(FATAL_ERROR "${option} without --open: '${err}'")
    endif()
endforeach()

# A term given and neither --task nor --target: the size task over the term (as the window
# takes it), not the time task towards the window's hidden target.
run(0 --sep , --open 2026-12-16 --term 2 --deposit 100000 --rate 16)
if(NOT out MATCHES "\nСрок вклада: +2 мес\\.\n.*\nДата окончания: +16\\.02\\.2027\n")
    message(FATAL_ERROR "a term without a task:\n${out}")
endif()
run(0 --sep , --open 2026-12-16 --deposit 100000 --rate 16 --capitalisation monthly)
if(out MATCHES "Срок вклада:" OR NOT out MATCHES "Дата окончания: +16\\.01\\.2027\n")
    message(FATAL_ERROR "no term, the time task:\n${out}")
endif()

# The worked account: 800 000 from 19.12.2026 at 18 % for two months then 15 %, 30 000 in on the
# 5th, 200 000 out on 01.04.2027, interest at each month's end, closed on 15.04.2027 without
# interest for April.
run(0 ${account} --close 2027-04-15 --partial-period forfeited --top-up 30000 --top-up-day 5
    --rate-step 2027-02-19:15 --operation 2027-04-01:-200000 --credit-day month-end)
set(expected "Вид:                          накопительный счёт
Дата открытия:                19.12.2026
Дата закрытия:                15.04.2027
За неполный период:           не выплачиваются
Сумма вклада:                  800000,00 руб.
Размер ежемесячных пополнений:  30000,00 руб.
День пополнений:              5-го числа
Ставка по вкладу:                  18,00 %
Ставка с 19.02.2027:               15,00 %
Капитализация процентов:      ежемесячная, в конце месяца
База начисления:              365/366 дней
Снятие 01.04.2027:             200000,00 руб.
Ключевая ставка:                   16,00 %
Проценты по другим вкладам:         0,00 руб.
------------------------------------------
Дата окончания:               15.04.2027
Продолжительность сбережений:        117 дн.
Сумма начисленных процентов:    40384,79 руб.
Не выплачено за неполный период:    4707,85 руб.
Внесено:                       920000,00 руб.
Снято:                         200000,00 руб.
Налогооблагаемый доход:             0,00 руб.
Сумма налога:                       0,00 руб.
Чистая прибыль:                 40384,79 руб.
Сумма сбережений:              760384,79 руб.
2026: проценты 4734,25 руб., необлагаемый доход 160000,00 руб., налог 0 руб.
2027: проценты 35650,54 руб., необлагаемый доход 160000,00 руб., налог 0 руб.
")
if(NOT out STREQUAL expected)
    message(FATAL_ERROR "the worked account:\n${out}")
endif()
run(0 ${account} --close 2027-04-15 --partial-period forfeited --top-up 30000 --top-up-day 5
    --rate-step 2027-02-19:15 --operation 2027-04-01:-200000 --credit-day month-end --schedule)
if(NOT out MATCHES "\n31\\.03\\.2027;проценты;[^\n]*\n01\\.04\\.2027;снятие;-200000,00;[^\n]*\n05\\.04\\.2027;пополнение;30000,00;[^\n]*\n15\\.04\\.2027;проценты не выплачены;4707,85;40384,79;760384,79\n$")
    message(FATAL_ERROR "the worked account's statement:\n${out}")
endif()

# The worked early closing: 500 000 at 16 % for a year from 19.12.2026, interest to a card on
# the 19th, closed on day 100 at 0,01 %: of the 19 726,03 paid to the card 19 712,33 comes back
# out of the principal, and the closing pays 480 287,67.
set(early --sep , --open 2026-12-19 --term 12 --deposit 500000 --rate 16 --capitalisation monthly
    --interest-to card --close-early 2027-03-29)
run(0 ${early})
set(expected "Дата открытия:                19.12.2026
Срок вклада:                          12 мес.
Сумма вклада:                  500000,00 руб.
Размер ежемесячных пополнений:      0,00 руб.
Ставка по вкладу:                  16,00 %
Капитализация процентов:      ежемесячная, в день открытия, на карту
База начисления:              365/366 дней
Досрочное закрытие:           29.03.2027, ставка 0,01 %
Ключевая ставка:                   16,00 %
Проценты по другим вкладам:         0,00 руб.
------------------------------------------
Дата окончания:               29.03.2027
Продолжительность сбережений:        100 дн.
Сумма начисленных процентов:       13,70 руб.
Выплачено на карту:             19726,03 руб.
Удержано из вклада:             19712,33 руб.
Внесено:                       500000,00 руб.
Налогооблагаемый доход:             0,00 руб.
Сумма налога:                       0,00 руб.
Чистая прибыль:                    13,70 руб.
Сумма сбережений:              500013,70 руб.
2027: проценты 13,70 руб., необлагаемый доход 160000,00 руб., налог 0 руб.
")
if(NOT out STREQUAL expected)
    message(FATAL_ERROR "the worked early closing:\n${out}")
endif()
run(0 ${early} --schedule)
if(NOT out MATCHES "\n29\\.03\\.2027;досрочное закрытие;13,70;19739,73;500013,70\n29\\.03\\.2027;удержание процентов;-19726,03;13,70;480287,67\n$")
    message(FATAL_ERROR "the worked early closing's statement:\n${out}")
endif()
# Rows from a day held: from day 91 two thirds of the rate, from day 181 the rate a year.
run(0 ${early} --early-rate 1:0,01 --early-rate 91:66,67% --early-rate 181:10)
if(NOT out MATCHES "\nДосрочное закрытие:           29\\.03\\.2027, 66,67 % ставки\n")
    message(FATAL_ERROR "a share of the rate:\n${out}")
endif()

# The header's lines of rates by balance, their reading, the minimum-balance accrual and crediting
# on the 1st.
run(0 --sep , --open 2027-01-01 --term-days 365 --deposit 1600000 --rate 18
    "--balance-rate=1 500 000:10" --balance-reading whole --accrual minimum
    --capitalisation quarterly --credit-day next-month-first)
if(NOT out MATCHES "\nСтавка по вкладу:                  18,00 %\nСтавка сверх 1500000,00 руб\\.:      10,00 %\nСтавки по остатку:            на весь остаток\nКапитализация процентов:      ежеквартальная, первого числа следующего месяца\nНачисление:                   на минимальный остаток\n")
    message(FATAL_ERROR "rates by balance:\n${out}")
endif()

# The insurance line judges the insured sum of every day: above the limit on 31.03.2027, under it
# at the maturity after a withdrawal.
run(0 --sep , --open 2026-12-19 --term 6 --deposit 1350000 --rate 18 --capitalisation monthly
    --credit-day month-end --task size --operation 2027-01-05:30000 --operation 2027-02-05:30000
    --operation 2027-03-05:30000 --operation 2027-04-01:-300000)
if(NOT out MATCHES "\nСверх страхового возмещения \\(1400000,00 руб\\.\\): 111620,43 руб\\. на 31\\.03\\.2027, с 18\\.01\\.2027\n$")
    message(FATAL_ERROR "the insurance line:\n${out}")
endif()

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
