#include "compare/comparisoncsv.h"

#include "report/csvfields.h"

#include <string>
#include <vector>

std::string comparisonCsv(const ComparisonTable &table)
{
    std::vector<std::string> header = {"Вклад", "Условия", "Срок, мес."};
    header.insert(header.end(), kComparisonColumnTitles.begin(), kComparisonColumnTitles.end());
    header.push_back("Примечание");
    std::string csv = csvLine(header);
    for (const ComparisonRow &row : table.rows) {
        std::vector<std::string> fields = {row.name, row.termsText,
                                           std::to_string(table.horizonMonths)};
        fields.insert(fields.end(), row.texts.begin(), row.texts.end());
        // A row with figures has no note of its own; a dated deposit's tells what it leaves out.
        fields.push_back(row.note.empty() ? row.leftOutNote : row.note);
        csv += csvLine(fields);
    }
    return csv;
}
