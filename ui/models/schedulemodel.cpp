/*
 * Presents a month-by-month schedule as a read-only table whose texts are formatted on request
 * from the schedule's terms and one month's row. The set of columns is derived once from the terms
 * and fixes the meaning of each column number. Rows count from zero and months from one, so the
 * methods convert between them by one. The target month, if given, decides which row is
 * highlighted.
 */
#include "ui/models/schedulemodel.h"

#include "report/scheduletexts.h"

#include <QColor>
#include <QFont>

#include <algorithm>
#include <utility>

// The columns are read from the member, since the parameter has already been moved from. This
// relies on m_schedule being declared before m_columns, as members are initialised in declaration
// order.
ScheduleModel::ScheduleModel(Schedule schedule, std::optional<std::int32_t> targetMonth,
                             char separator, QObject *parent)
    : TextTableModel(parent), m_schedule(std::move(schedule)),
      m_columns(scheduleColumns(m_schedule.terms())), m_targetMonth(targetMonth),
      m_separator(separator)
{
}

int ScheduleModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_schedule.months();
}

int ScheduleModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString ScheduleModel::title(int column) const
{
    return QString::fromUtf8(scheduleColumnTitle(m_columns.at(std::size_t(column))));
}

QStringList ScheduleModel::rowTexts(int row) const
{
    QStringList texts;
    for (const std::string &text :
         scheduleRowTexts(m_schedule.terms(), m_schedule.row(row + 1), m_separator))
        texts << QString::fromStdString(text);
    return texts;
}

std::optional<int> ScheduleModel::markedRow() const
{
    // No target, or one outside the schedule, marks no row. Month 12 of a 24-month schedule gives
    // row 11.
    if (!m_targetMonth || *m_targetMonth < 1 || *m_targetMonth > m_schedule.months())
        return std::nullopt;
    return *m_targetMonth - 1;
}

bool ScheduleModel::keepsWidth(int column) const
{
    const ScheduleColumn kind = m_columns.at(std::size_t(column));
    return kind == ScheduleColumn::Month || kind == ScheduleColumn::CalendarMonth;
}

QStringList ScheduleModel::widestTexts() const
{
    // An empty schedule has no last row to ask for.
    return m_schedule.months() > 0 ? rowTexts(m_schedule.months() - 1) : QStringList();
}

QString ScheduleModel::cellText(std::int32_t month, ScheduleColumn column) const
{
    // Only the column is checked here; the month is passed on as given, counted from one.
    if (std::find(m_columns.begin(), m_columns.end(), column) == m_columns.end())
        return {};
    return QString::fromStdString(
        scheduleCellText(m_schedule.terms(), m_schedule.row(month), column, m_separator));
}

QVariant ScheduleModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const std::int32_t month = index.row() + 1;
    // An unset target compares unequal to every month, so no row is highlighted then.
    const bool target = m_targetMonth == month;
    switch (role) {
    case Qt::DisplayRole:
        // Guards the unchecked subscript into the columns below.
        if (index.column() >= columnCount())
            return {};
        return QString::fromStdString(scheduleCellText(m_schedule.terms(), m_schedule.row(month),
                                                       m_columns[std::size_t(index.column())],
                                                       m_separator));
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (target) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    // A fixed light strip with dark text, readable under any desktop colours.
    case Qt::BackgroundRole:
        return target ? QVariant(QColor(255, 236, 153)) : QVariant();
    case Qt::ForegroundRole:
        return target ? QVariant(QColor(Qt::black)) : QVariant();
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        if (target)
            return tr("В этом месяце сбережения превышают заданный объем");
        return {};
    default:
        return {};
    }
}
