#pragma once

#include "calc/dateddeposit.h"
#include "numtext/datedtexts.h"
#include "report/report.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The dated deposit's report and statement as their readers see them: the header each deposit
// must have, written here on its own, and the figures and rows read back from the text, each
// line held to its label, field and unit.

// The header's lines for the deposit and the saver's circumstances as read, the separator last.
ReportLines expectedDatedHeader(const DatedInput &input, char separator);

struct ReportedYear {
    std::int32_t year = 0;
    std::int64_t interest = 0; // kopecks
    std::int64_t taxFree = 0;  // kopecks
    std::int64_t taxRoubles = 0;
};

// The figures read back from the lines after the header, in kopecks.
struct ReportedFigures {
    Date maturity;
    DatedTerm term;
    std::int64_t interest = 0;
    std::int64_t paidToCard = 0;
    std::int64_t withheld = 0;  // an early closing's taken out of the principal
    std::int64_t forfeited = 0; // an account's partial period not paid
    std::int64_t paidIn = 0;
    std::int64_t withdrawn = 0;
    std::int64_t taxable = 0;
    std::int64_t tax = 0;
    std::int64_t netProfit = 0;
    std::int64_t savings = 0;
    std::vector<ReportedYear> years;
    // The insured sum's highest point above the limit, the first day it is reached and the
    // first day above the limit.
    std::optional<std::int64_t> aboveInsurance; // kopecks
    Date insuredPeak;
    Date insuredSince;
    std::size_t end = 0; // the first line after them
};

// The figure lines from `from` on; what is wrong with them when they do not read.
std::variant<ReportedFigures, std::string>
readReportedFigures(const ReportLines &lines, std::size_t from, bool toCard, char separator);

struct StatementRow {
    Date date;
    std::string operation;
    std::int64_t amount = 0;
    std::int64_t interest = 0;
    std::int64_t balance = 0;
};

// The statement's CSV read back: its titles, then a row of five fields per line.
std::variant<std::vector<StatementRow>, std::string> readStatement(std::string_view csv,
                                                                   char separator);
