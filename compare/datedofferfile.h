#pragma once

#include "compare/filejson.h"
#include "numtext/datedtexts.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// A dated deposit's own members in a file's offer object (compare/comparisonfile.h), written
// and read here for every file that keeps dated deposits: every text exactly as typed with the
// separator it was typed with,
//   "separator": ",", "opening": "2026-12-16", "term": "12", "termUnit": "months"|"days",
//   "deposit", "topUp", "rate", "minimumBalance", "capitalisation": 0 … 4,
//   "creditDay": "opening"|"month-end", "interestTo": "deposit"|"card",
//   "dayBasis": "actual"|"365", "operations": [{"date", "amount"}], "rateSteps": [{"date", "rate"}]
// and from version 4 on, each only when it differs from its initial text or choice:
//   "kind": "account" ("deposit"), "closing": "YYYY-MM-DD", "partialPeriod": "forfeited"
//   ("paid"), "accrual": "minimum" ("daily"), "balanceRates": [{"amount", "rate"}],
//   "balanceReading": "whole" ("parts"), "topUpDay" (""), "earlyClosing": "YYYY-MM-DD",
//   "earlyRates": [{"day", "rate"}] or [{"day", "share"}], the share without its "%";
// and "creditDay": "next-month-first". The name, the saver's circumstances and the task are the
// file's own business.

// The file version the texts need: 3, or 4 when they use any member or value of version 4.
int datedMembersVersion(const DatedTexts &texts);

// Appends the members to the object, in the order above.
void writeDatedMembers(FileJson &object, const DatedTexts &texts);

// Reads the members of a file of the version into the texts; the number of members read, so
// that the caller can tell an object that has any other, or none when one is missing or amiss.
// The lists' lengths are the file reader's limits to keep. The texts' circumstances, task and
// target are left as they were.
std::optional<std::size_t> readDatedMembers(const FileJson &object, std::int64_t version,
                                            DatedTexts &texts);
