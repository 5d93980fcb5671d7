#pragma once

#include "compare/comparisonfile.h"
#include "numtext/deposittexts.h"
#include "ui/platform/messagebox.h"
#include "ui/windows/secondarywindow.h"

#include <QList>

#include <cstdint>
#include <string>
#include <vector>

class ColumnSharingTable;
class ComparisonModel;
class QLabel;
class QPushButton;
class QSpinBox;
class SavingsChart;

// Offers side by side: each one a set of terms taken from the main window, with its figures
// for a common horizon, the best of each column marked, and the savings of all of them on one
// chart. The comparison saves to and opens from a file of its own, and its table saves as CSV.
// It knows no other window: it asks for the terms to add and hands an offer's terms back by
// its signals, and whoever owns it connects them.
class ComparisonWindow : public SecondaryWindow
{
    Q_OBJECT

public:
    explicit ComparisonWindow(char separator, QWidget *parent = nullptr);
    ~ComparisonWindow() override;

    ComparisonModel *model() const { return m_model; }

    // Hands the offer's texts back through offerSentBack, typed with the window's separator.
    void sendBack(int row);

    // Opens a comparison file in place of the open comparison; a file that is refused or
    // cannot be read leaves the open one as it was and says why in a message box, over this
    // window if it is shown, else over its parent.
    bool openFile(const QString &path);
    // The same for a file already read from the path.
    bool openFile(const QString &path, const ComparisonFileResult &file);
    // Write the comparison, or its table as CSV; false (and a message box) when the file
    // cannot be written.
    bool saveFile(const QString &path);
    bool saveCsv(const QString &path);

public slots:
    // Adds an offer with the texts of either model, if the comparison takes them in
    // (takenAsOffer): a month-model offer's texts that do not convert get the input error box
    // instead; a dated deposit's row says why it has no figures, if it has none.
    void addOffer(const DepositTexts &terms);

signals:
    // The user asks to add the main window's terms typed now; the answer comes to addOffer.
    void currentTermsRequested();
    // The user sends an offer's texts back to be typed in where they came from: the window of
    // their model.
    void offerSentBack(const DepositTexts &terms);

private:
    bool saveBytes(const QString &path, const std::string &bytes);
    void createControls();
    void createTable();
    void createChart();
    void layOut(QLabel *horizonLabel, const QList<QPushButton *> &offerButtons,
                const QList<QPushButton *> &fileButtons);
    void addFileKeys();
    void refresh();
    void updateChart();
    void showName(int row);
    std::vector<std::string> offerNames() const;
    // The savings of every offer in the month, and each one's distance to the best.
    QString monthText(std::int32_t month) const;
    QString chartDescription() const;
    int selectedRow() const;
    void updateButtons();
    void askOpen();
    void askSave();
    void askSaveCsv();

    ComparisonModel *m_model = nullptr;
    ColumnSharingTable *m_table = nullptr;
    SavingsChart *m_chart = nullptr;
    QSpinBox *m_horizonSpin = nullptr;
    QPushButton *m_renameButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    QPushButton *m_sendBackButton = nullptr;
    // Each offer's savings for months 1 … horizon, as far as they reach; empty for an offer
    // whose texts do not convert.
    std::vector<std::vector<double>> m_savings;
};
