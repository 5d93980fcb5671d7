#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class SavingsChart;

// What a schedule's or a statement's print-out shows: the title, the terms (lines in the
// report's fixed-pitch face), the chart, and every row of the table, one of them in bold.
struct SchedulePrintout {
    QString title;
    QString terms;
    const SavingsChart *chart = nullptr;
    QStringList titles;             // the table's column titles
    std::vector<int> columnWeights; // their relative widths
    std::vector<QStringList> rows;  // every row's texts, right-aligned
    std::optional<std::size_t> boldRow;
    QFont font; // the body's face; the print-out sets its own sizes
};

// Lays the print-out out as a text document for the device's pages and prints it there,
// on paper's colours whatever the desktop's. The table's header row starts every page the
// table continues on. Prints nothing when the device cannot be painted on.
void printSchedule(const SchedulePrintout &printout, QPagedPaintDevice &device);
