#pragma once

#include "calc/datedrun.h"
#include "ui/models/texttablemodel.h"

// A dated deposit's statement as a table, one row an event, its texts the core's.
class StatementModel : public TextTableModel
{
    Q_OBJECT

public:
    StatementModel(DatedRun run, char separator, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    QString title(int column) const override;
    QStringList rowTexts(int row) const override;
    // The date and the operation keep their own width; the sums share what is left.
    bool keepsWidth(int column) const override;
    // Each column's longest text: a balance may fall as well as grow.
    QStringList widestTexts() const override;

    const DatedRun &run() const { return m_run; }

private:
    const DatedRun m_run;
    const char m_separator;
};
