#pragma once

#include "calc/terms.h"
#include "ui/messagebox.h"
#include "ui/secondarywindow.h"

#include <cstdint>
#include <memory>
#include <optional>

class ColumnSharingTable;
class QHBoxLayout;
class Schedule;
class SavingsChart;
struct SchedulePrintout;
class ScheduleModel;

// The savings month by month for the terms of one calculation: the terms, a chart of the
// savings and the sum paid in, and a table of every month's figures, which can be saved as
// CSV, printed or saved as PDF. A separate window that keeps the terms it was made for;
// each request opens a new one.
class ScheduleWindow : public SecondaryWindow
{
    Q_OBJECT

public:
    // The rows for months 1 … months; targetMonth is the month the time task found, marked
    // in the table, and the chart draws the target savings as a line.
    ScheduleWindow(const DepositTerms &terms, std::int32_t months,
                   std::optional<std::int32_t> targetMonth, char separator,
                   QWidget *parent = nullptr);
    ~ScheduleWindow() override;

    // Write the whole schedule; false, and a message box, when the file cannot be written,
    // and then a file that was there is left as it was.
    bool saveCsv(const QString &path);
    bool savePdf(const QString &path);

private:
    ColumnSharingTable *createTable();
    SavingsChart *createChart();
    QHBoxLayout *createButtons();
    // The columns' widths from their titles and the figures of the last row.
    void fitColumns(ColumnSharingTable &table);
    // The window's opening size: the whole table's width, as far as the screen allows.
    void openWide(const ColumnSharingTable &table);
    // What the chart says of itself to assistive technologies: its lines and where they end.
    QString chartDescription();
    // A month's figures under their column titles, for the chart's tooltip.
    QString monthText(std::int32_t month) const;
    // Asks where to save, then saves there.
    void saveAs(const QString &caption, const QString &filter, const QString &suffix,
                bool (ScheduleWindow::*save)(const QString &));
    void print();
    SchedulePrintout printout();

    const std::optional<std::int32_t> m_targetMonth;
    ScheduleModel *m_model = nullptr;
    SavingsChart *m_chart = nullptr;
};
