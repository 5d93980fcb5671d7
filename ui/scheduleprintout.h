#pragma once

#include "calc/schedule.h"

#include <QFont>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class SavingsChart;

// What the schedule's print-out shows: the title, the terms (lines in the report's
// fixed-pitch face), the chart, and every row of the table, the target's in bold.
struct SchedulePrintout {
    QString title;
    QString terms;
    const SavingsChart *chart = nullptr;
    std::vector<ScheduleRow> rows;
    std::optional<std::int32_t> targetMonth;
    char separator = ',';
    QFont font; // the body's face; the print-out sets its own sizes
};

// Lays the print-out out as a text document for the device's pages and prints it there,
// on paper's colours whatever the desktop's. The table's header row starts every page the
// table continues on. Prints nothing when the device cannot be painted on.
void printSchedule(const SchedulePrintout &printout, QPagedPaintDevice &device);
