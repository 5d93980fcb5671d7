#pragma once

#include "compare/comparison.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A comparison kept on disk (.nakopus): JSON in UTF-8, one object
//   {"format": "nakopus-comparison", "version": 1, "horizonMonths": 36 or null,
//    "offers": [{"name": …, "separator": ",", "deposit": "50000", "topUp": "0",
//                "rate": "10", "target": "100", "term": "12", "tax": "35",
//                "refinancingRate": "11", "capitalisation": -1 … 4, "task": "time"|"size"}]}
// with every field text exactly as typed and the separator it was typed with.
// Version 2 adds to each offer, after those members, "taxRule": "refinancing"|"income-tax",
// and under the income-tax rule that rule's texts, "depositStart" ("MM.YYYY"), "keyRate" and
// "otherInterest". A file is written as version 1 while every offer is under the refinancing
// rule (a version 1 file opened and saved again keeps its bytes), as version 2 once one is
// under the income-tax rule. A version 1 file reads every offer under the refinancing rule.
// Version 3 adds the dated deposit's offers, each {"name": …, "model": "dated", "separator": …,
// "opening": "2026-12-16", "term": "12", "termUnit": "months"|"days", "deposit", "topUp",
// "rate", "minimumBalance", "capitalisation": 0 … 4, "creditDay": "opening"|"month-end",
// "interestTo": "deposit"|"card", "dayBasis": "actual"|"365",
// "operations": [{"date": …, "amount": …}], "rateSteps": [{"date": …, "rate": …}], "keyRate",
// "otherInterest", "task": "time"|"size", "target"}, beside month-model offers written as in
// version 2; a file is written as version 3 only when it holds a dated deposit.
// Version 4 adds to a dated offer, after "rateSteps", the members of savings accounts, the
// minimum-balance accrual, rates by balance, the top-up's day and the early closing, each only
// when it differs from its initial text or choice, and the "creditDay" "next-month-first"
// (compare/datedofferfile.h); a file is written as version 4 only when a dated offer uses one.

inline constexpr const char *kComparisonFileFormat = "nakopus-comparison";
// The newest version this program reads; it writes the oldest that holds the comparison.
inline constexpr int kComparisonFileVersion = 4;

// What the reader takes: a larger file, a deeper nesting, a longer string (in bytes, once
// decoded), more offers, more operations or rate steps in a dated deposit's offer, or more
// values than that many offers have, are refused. A comparison the window makes stays well
// inside.
inline constexpr std::size_t kMaxComparisonFileBytes = 32u << 20;
inline constexpr int kMaxComparisonFileDepth = 16;
inline constexpr std::size_t kMaxComparisonStringBytes = 128u << 10;
inline constexpr std::size_t kMaxComparisonOffers = 100;
inline constexpr std::size_t kMaxComparisonOperations = 1000;
inline constexpr std::size_t kMaxComparisonRateSteps = 1000;

// The file's bytes; the horizon written taken into 1 … kMaxTermMonths.
std::string writeComparisonFile(const Comparison &comparison);

// Why a comparison file did not open: the reader's, then those of the file itself.
enum class ComparisonFileRefusal : std::uint8_t {
    NotOurs, // not JSON, or not a comparison of this program
    Damaged, // ours, but broken or incomplete
    Newer,   // ours, of a version this program does not know
    // Ours, past one of the reader's limits above: more bytes, offers, operations or rate
    // steps in an offer, or a longer text than it takes.
    TooLarge,
    TooManyOffers,
    TooManyOperations,
    TooManyRateSteps,
    TextTooLong,
    NotFound,
    Folder,
    NotReadable,  // no permission to read it
    ReadingError, // it could be opened, but not read through
    Pipe,         // a named pipe, which a read could wait on for ever
    Device,
    NotAFile, // a socket, or anything else that is neither a file nor a folder
};

// The reason in Russian, worded once for the window and the console tool alike: "повреждён".
const char *comparisonFileReason(ComparisonFileRefusal refusal);

// Either the whole comparison, or none with the refusal and its reason; never a comparison
// read in half.
struct ComparisonFileResult {
    std::optional<Comparison> comparison;
    std::optional<ComparisonFileRefusal> refusal;
    std::string error; // comparisonFileReason(*refusal)
};

// The result that refuses a file, with the refusal's reason.
ComparisonFileResult refusedFile(ComparisonFileRefusal refusal);

ComparisonFileResult readComparisonFile(std::string_view bytes);
