#pragma once

#include "report/report.h"
#include "ui/windows/secondarywindow.h"

#include <QString>

#include <string>

class ColumnSharingTable;
class QHBoxLayout;
class QLabel;
class SavingsChart;
class TextTableModel;
struct SchedulePrintout;

// Figures row by row under a chart of them, for the terms they were made for: the terms, the
// chart, the table, and buttons that save the table as CSV or print it, or save the print-out
// as PDF, the table's header row on every page. The schedule and the statement windows are
// such windows; each keeps the terms it was made for.
class TableWindow : public SecondaryWindow
{
    Q_OBJECT

public:
    ~TableWindow() override;

    // Write the whole table; false, and a message box, when the file cannot be written, and
    // then a file that was there is left as it was.
    bool saveCsv(const QString &path);
    bool savePdf(const QString &path);

protected:
    // The names its parts are known by, to tests and to assistive technologies.
    struct Names {
        const char *window;
        const char *terms;
        const char *chart;
        const char *table;
        QString tableAccessibleName;
    };

    TableWindow(char separator, QWidget *parent);

    // Lays the window out once the subclass has its model and chart; a note, if any, stands
    // between the terms and the chart. The terms are the report's header for them, which the
    // window restates without the dashed line that separates the figures in the report.
    void setUp(const Names &names, ReportLines header, TextTableModel *model, SavingsChart *chart,
               QLabel *note = nullptr);

    // The table's CSV bytes, and the name its files are offered under, without a suffix.
    virtual std::string csv() = 0;
    virtual QString fileName() const = 0;

    ColumnSharingTable *table() const { return m_table; }

private:
    QHBoxLayout *createButtons();
    void createTable(const Names &names);
    void fitColumns();
    void openWide();
    void saveAs(const QString &caption, const QString &filter, const QString &suffix,
                bool (TableWindow::*save)(const QString &));
    void print();
    SchedulePrintout printout() const;

    QString m_terms;
    TextTableModel *m_model = nullptr;
    SavingsChart *m_chart = nullptr;
    ColumnSharingTable *m_table = nullptr;
};
