#pragma once

#include "calc/schedule.h"
#include "report/scheduletexts.h"
#include "ui/models/texttablemodel.h"

#include <cstdint>
#include <optional>
#include <vector>

// The schedule's rows as a table, one row a month, its texts the core's. A row's figures are
// computed when the table first shows it: the last months of a long schedule cost the most.
// The model owns the schedule, so that it cannot outlive what it reads; the window that
// shows it reads the schedule through the model.
class ScheduleModel : public TextTableModel
{
    Q_OBJECT

public:
    ScheduleModel(Schedule schedule, std::optional<std::int32_t> targetMonth, char separator,
                  QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    QString title(int column) const override;
    // The texts of the row of month row + 1, in the order of the columns.
    QStringList rowTexts(int row) const override;
    // The target's month: the month the time task found.
    std::optional<int> markedRow() const override;
    // The months keep their own width; the sums share what is left.
    bool keepsWidth(int column) const override;
    // The last row's: the figures grow with the months, so the last row holds the widest of
    // each column, save that an earlier figure in the exponent form may have more digits.
    QStringList widestTexts() const override;

    // The text of the month's row in the column, empty where the schedule has no such column.
    QString cellText(std::int32_t month, ScheduleColumn column) const;

    const std::vector<ScheduleColumn> &columns() const { return m_columns; }
    Schedule &schedule() { return m_schedule; }

private:
    // The rows it computes on demand are kept: a cache behind the model's const reading.
    mutable Schedule m_schedule;
    const std::vector<ScheduleColumn> m_columns;
    const std::optional<std::int32_t> m_targetMonth;
    const char m_separator;
};
