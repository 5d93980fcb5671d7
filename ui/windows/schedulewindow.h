#pragma once

#include "calc/terms.h"
#include "ui/windows/schedulerequest.h"
#include "ui/windows/tablewindow.h"

#include <cstdint>
#include <optional>

class Schedule;
class SavingsChart;
class ScheduleModel;

// The savings month by month for the terms of one calculation: the terms, a chart of the
// savings and the sum paid in, and a table of every month's figures. Each request opens a new
// one.
class ScheduleWindow : public TableWindow
{
    Q_OBJECT

public:
    // The rows of the request's terms and circumstances for months 1 … its months; its target
    // month is the month the time task found, marked in the table, and the chart draws the
    // target savings as a line.
    ScheduleWindow(const ScheduleRequest &request, char separator, QWidget *parent = nullptr);
    ~ScheduleWindow() override;

protected:
    std::string csv() override;
    QString fileName() const override;

private:
    SavingsChart *createChart();
    // What the chart says of itself to assistive technologies: its lines and where they end.
    QString chartDescription();
    // A month's figures under their column titles, for the chart's tooltip.
    QString monthText(std::int32_t month) const;

    ScheduleModel *m_model = nullptr;
};
