#pragma once

#include "calc/terms.h"
#include "report/report.h"

#include <cstddef>
#include <string>
#include <string_view>

// True when the text is well-formed UTF-8: no stray continuation byte, no overlong form,
// no surrogate, nothing above U+10FFFF.
bool isValidUtf8(std::string_view text);

// The lines of the header under the terms' tax rule: seven, or eight under income tax.
std::size_t headerLines(const DepositTerms &terms);

// The header the report must open with for these terms, line by line, against the
// report's lines; an empty text when they agree, else what is wrong.
std::string headerShapeError(const ReportLines &lines, const DepositTerms &terms, char separator);

// The six result lines that follow the header, and under income tax the lines of the years
// in order and of the savings above the insurance limit; an empty text when they have their
// labels, fields and units.
std::string resultShapeError(const ReportLines &lines, const DepositTerms &terms, char separator);

// The month count written in the first result line.
long long resultMonths(const ReportLines &lines, const DepositTerms &terms);
