/*
 * Turns a finished deposit run into a window with a stepped balance chart and a table. The run
 * moves into the model, and the chart, its description, the tooltips and the CSV read it back from
 * there, so they show the same figures. Dates become chart positions as months from the deposit's
 * opening, which is why the window keeps the deposit too.
 */
#include "ui/windows/statementwindow.h"

#include "calc/depositinsurance.h"
#include "numtext/datedtexts.h"
#include "numtext/fixedfield.h"
#include "report/datedreport.h"
#include "ui/models/statementmodel.h"
#include "ui/platform/objectnames.h"
#include "ui/platform/title.h"
#include "ui/widgets/chartcolours.h"
#include "ui/widgets/savingschart.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

StatementWindow::StatementWindow(const DatedInput &input, DatedRun run, char separator,
                                 QWidget *parent)
    : TableWindow(separator, parent), m_deposit(input.deposit)
{
    setWindowTitle(QStringLiteral("Выписка по вкладу — %1").arg(QString::fromUtf8(kProgramTitle)));
    // The model has to exist before createChart() runs, since that reads the run through m_model.
    m_model = new StatementModel(std::move(run), separator, this);
    ReportLines header;
    writeDatedHeader(header, input.deposit, input.circumstances, separator);
    setUp({ObjectName::statementWindow, ObjectName::statementTerms, ObjectName::statementChart,
           ObjectName::statementTable, QStringLiteral("Выписка по вкладу")},
          std::move(header), m_model, createChart());
}

StatementWindow::~StatementWindow() = default;

SavingsChart *StatementWindow::createChart()
{
    const DatedRun &run = m_model->run();
    // The balance steps at each event: level until its date, then the new balance.
    std::vector<QPointF> balance;
    // Two points per event make the step. Balances of 10000000 and 10100000 kopecks at months 0
    // and 1 give (0, 100000), (1, 100000), (1, 101000).
    for (const DatedEvent &event : run.statement) {
        const double month = monthsBetween(m_deposit.opening, event.date);
        if (!balance.empty())
            balance.emplace_back(month, balance.back().y());
        balance.emplace_back(month, double(event.balance) / 100);
    }
    const double end = monthsBetween(m_deposit.opening, run.maturity);
    // Carries the last level on to maturity; an event on that very date already ends the line
    // there.
    if (!balance.empty() && balance.back().x() < end)
        balance.emplace_back(end, balance.back().y());
    std::vector<ChartSeries> series;
    series.push_back(
        {QStringLiteral("Остаток на вкладе"), kChartLineColours[0], Qt::SolidLine, balance});
    if (const std::optional<UninsuredSavings> uninsured = uninsuredBalance(run)) {
        // Already in roubles, so unlike the balance it is not divided by 100.
        const double limit = double(uninsured->limit);
        series.push_back({QStringLiteral("Страховое возмещение"),
                          kInsuranceLimitColour,
                          Qt::DashLine,
                          {QPointF(0, limit), QPointF(std::max(end, 1.0), limit)}});
    }

    auto *chart = new SavingsChart;
    chart->setSeries(std::move(series));
    chart->setAxisTitles(QStringLiteral("Месяц от открытия"), QStringLiteral("Сумма, руб."));
    chart->setDecimalSeparator(decimalSeparator());
    // Reads the run and the deposit through this at each call, so both must outlive the chart's
    // use of it.
    chart->setMonthText([this](std::int32_t month) {
        return QString::fromStdString(statementStateText(
            m_model->run(), addMonths(m_deposit.opening, month), decimalSeparator()));
    });
    chart->setAccessibleName(QStringLiteral("График остатка на вкладе"));
    chart->setAccessibleDescription(chartDescription());
    return chart;
}

QString StatementWindow::chartDescription() const
{
    const DatedRun &run = m_model->run();
    // The line's name, colour and stepped shape are fixed text here and must change together with
    // the series in createChart(). Converting before the division keeps the kopecks: 12345678
    // becomes 123456.78.
    QString text =
        QStringLiteral("По горизонтали месяцы от открытия вклада, по вертикали сумма в рублях. "
                       "Синяя ступенчатая линия «Остаток на вкладе» меняется в дни операций и "
                       "начисления процентов и доходит до %1 руб. %2.")
            .arg(QString::fromStdString(
                     fixedNumberText(Extended(run.balance) / 100, decimalSeparator())),
                 QString::fromStdString(dateText(run.maturity)));
    // The same condition as in createChart(), so the dashed line is described only when it is
    // drawn.
    if (const std::optional<UninsuredSavings> uninsured = uninsuredBalance(run))
        text +=
            QStringLiteral(" Пунктир «Страховое возмещение» — %1 руб.: остаток сверх него "
                           "банк не застрахует.")
                .arg(QString::fromStdString(fixedNumberText(uninsured->limit, decimalSeparator())));
    return text;
}

std::string StatementWindow::csv()
{
    return statementCsv(m_model->run(), decimalSeparator());
}

QString StatementWindow::fileName() const
{
    return QString::fromStdString(statementFileName(m_deposit, decimalSeparator()));
}
