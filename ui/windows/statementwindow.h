#pragma once

#include "calc/dateddeposit.h"
#include "calc/datedrun.h"
#include "numtext/datedtexts.h"
#include "ui/windows/tablewindow.h"

class SavingsChart;
class StatementModel;

// A dated deposit's statement: its terms, a chart of the balance over the dates, and a table
// of every event (date, operation, amount, interest, balance), the same rows as the console
// tool's statement. Each request opens a new one.
class StatementWindow : public TableWindow
{
    Q_OBJECT

public:
    StatementWindow(const DatedInput &input, DatedRun run, char separator,
                    QWidget *parent = nullptr);
    ~StatementWindow() override;

protected:
    std::string csv() override;
    QString fileName() const override;

private:
    SavingsChart *createChart();
    QString chartDescription() const;

    const DatedDeposit m_deposit;
    StatementModel *m_model = nullptr;
};
