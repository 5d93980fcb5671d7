/*
 * Shows a deposit's schedule month by month as a table and a chart, and supplies the chart's
 * description in words, the CSV text and a file name. The constructor has the schedule calculated
 * and hands it to the model; the other methods read it back from there, so the model must exist
 * before the chart is made. Months count from 1, while the model's rows count from 0.
 */
#include "ui/windows/schedulewindow.h"

#include "calc/depositinsurance.h"
#include "numtext/fixedfield.h"
#include "report/faulttexts.h"
#include "report/report.h"
#include "report/schedulefilename.h"
#include "report/scheduletexts.h"
#include "ui/models/schedulemodel.h"
#include "ui/platform/objectnames.h"
#include "ui/platform/title.h"
#include "ui/widgets/chartcolours.h"
#include "ui/widgets/savingschart.h"

#include <QLabel>

#include <algorithm>
#include <utility>
#include <vector>

ScheduleWindow::ScheduleWindow(const ScheduleRequest &request, char separator, QWidget *parent)
    : TableWindow(separator, parent)
{
    setWindowTitle(QStringLiteral("Помесячный график — %1").arg(QString::fromUtf8(kProgramTitle)));
    m_model = new ScheduleModel(Schedule(request.terms, request.circumstances, request.months),
                                request.targetMonth, separator, this);
    const Schedule &schedule = m_model->schedule();
    QLabel *fault = nullptr;
    // A schedule that broke off still shows the months it reached. The label names the month after
    // them: with 14 months reached, the fault is in month 15.
    if (schedule.fault())
        fault = new QLabel(QStringLiteral("График обрывается: в месяце %1 вычисление "
                                          "прерывается ошибкой (%2).")
                               .arg(schedule.months() + 1)
                               .arg(QString::fromUtf8(faultTexts(*schedule.fault()).name)));
    ReportLines header;
    writeReportHeader(header, request.terms, request.circumstances, separator);
    setUp({ObjectName::scheduleWindow, ObjectName::scheduleTerms, ObjectName::scheduleChart,
           ObjectName::scheduleTable, QStringLiteral("Помесячный график")},
          std::move(header), m_model, createChart(), fault);
}

ScheduleWindow::~ScheduleWindow() = default;

// Needs m_model, so the constructor calls it only after setting that. The chart is created without
// a parent and goes straight to setUp.
SavingsChart *ScheduleWindow::createChart()
{
    const Schedule &schedule = m_model->schedule();
    const std::int32_t months = schedule.months();
    std::vector<QPointF> savings, paidIn;
    for (std::int32_t month = 1; month <= months; ++month) {
        savings.emplace_back(month, schedule.savings(month));
        paidIn.emplace_back(month, schedule.paidIn(month));
    }
    std::vector<ChartSeries> series;
    series.push_back({QStringLiteral("Сбережения"), kChartLineColours[0], Qt::SolidLine, savings});
    series.push_back({QStringLiteral("Внесено"), kChartLineColours[1], Qt::SolidLine, paidIn});
    if (schedule.terms().task == Task::Time) {
        // Across the whole month axis, which for a single month starts at month 0.
        const double target = schedule.terms().targetSavings;
        // Twelve months give a line from 1 to 12. A single month gives one from 0 to 1, since from
        // 1 to 1 it would have no length.
        series.push_back(
            {QStringLiteral("Заданный объем"),
             QColor(),
             Qt::DashLine,
             {QPointF(std::min(months - 1, 1), target), QPointF(std::max(months, 1), target)}});
    }

    // Once the savings pass the limit the chart shows where it lies: the saver asks how much
    // of the deposit is insured.
    if (const std::optional<double> limit = passedInsuranceLimit(schedule)) {
        series.push_back({QStringLiteral("Страховое возмещение"),
                          kInsuranceLimitColour,
                          Qt::DashLine,
                          {QPointF(std::min(months - 1, 1), *limit), QPointF(months, *limit)}});
    }

    auto *chart = new SavingsChart;
    chart->setSeries(std::move(series));
    chart->setAxisTitles(QStringLiteral("Месяц"), QStringLiteral("Сумма, руб."));
    chart->setDecimalSeparator(decimalSeparator());
    // The callback reads the model through this window, so the window must be alive whenever the
    // chart calls it. Without months there is no row to read.
    if (months > 0)
        chart->setMonthText([this](std::int32_t month) { return monthText(month); });
    chart->setAccessibleName(QStringLiteral("График сбережений по месяцам"));
    chart->setAccessibleDescription(chartDescription());
    return chart;
}

QString ScheduleWindow::chartDescription()
{
    const Schedule &schedule = m_model->schedule();
    const std::int32_t months = schedule.months();
    // The sentences below quote the last month's cells, which an empty schedule doesn't have.
    if (months == 0)
        return QStringLiteral("В графике нет ни одного месяца.");
    // The first arg fills both places of %1; the second fills %2 and %3 in one pass. The colours
    // are named in words, so a change to kChartLineColours or to the order of the series needs one
    // here too.
    QString text = QStringLiteral("По горизонтали месяцы с 1 по %1, по вертикали сумма в рублях. "
                                  "Синяя линия «Сбережения» доходит до %2 руб. в месяце %1, "
                                  "оранжевая «Внесено» — до %3 руб.")
                       .arg(months)
                       .arg(m_model->cellText(months, ScheduleColumn::Savings),
                            m_model->cellText(months, ScheduleColumn::PaidIn));
    if (schedule.terms().task == Task::Time)
        text += QStringLiteral(" Пунктир «Заданный объем» — %1 руб.")
                    .arg(QString::fromStdString(
                        fixedNumberText(schedule.terms().targetSavings, decimalSeparator())));
    // The same test as in createChart, so the description mentions this line exactly when the
    // chart draws it.
    if (const std::optional<double> limit = passedInsuranceLimit(schedule))
        text += QStringLiteral(" Пунктир «Страховое возмещение» — %1 руб.: сбережения сверх него "
                               "банк не застрахует.")
                    .arg(QString::fromStdString(fixedNumberText(*limit, decimalSeparator())));
    return text;
}

// One "title: text" line for each column of the month's row; month 1 reads row 0. A text missing
// from the row comes out empty, as value() checks the index.
QString ScheduleWindow::monthText(std::int32_t month) const
{
    const QStringList texts = m_model->rowTexts(month - 1);
    const std::vector<ScheduleColumn> &columns = m_model->columns();
    QStringList lines;
    for (std::size_t column = 0; column < columns.size(); ++column)
        lines << QStringLiteral("%1: %2")
                     .arg(QString::fromUtf8(scheduleColumnTitle(columns[column])))
                     .arg(texts.value(int(column)));
    return lines.join(QLatin1Char('\n'));
}

std::string ScheduleWindow::csv()
{
    return scheduleCsv(m_model->schedule(), decimalSeparator());
}

// The name takes the months the schedule reached, which needn't be the number requested if a fault
// cut it short.
QString ScheduleWindow::fileName() const
{
    const Schedule &schedule = m_model->schedule();
    return QString::fromStdString(
        scheduleFileName(schedule.terms(), schedule.months(), decimalSeparator()));
}
