#pragma once

#include "compare/comparison.h"

#include <string>

// The comparison table as CSV, written by the schedule's CSV rules (report/csvfields.h):
// UTF-8 without a byte order mark, ";" between fields, "\n" after every line, the table's
// decimal separator. A header row, then one row per offer: its name, its terms in short, the
// horizon in months, the six columns' texts and the note of a row without figures, or for a
// dated deposit's row with figures what it leaves out.
std::string comparisonCsv(const ComparisonTable &table);
