/*
 * Keeps what a message box says apart from showing it: the builders only fill in a description,
 * and nothing appears until one is passed to the function that runs the dialog's own event loop.
 */
#include "ui/messagebox.h"

#include "report/faulttexts.h"
#include "report/report.h"
#include "ui/title.h"

void showModalMessageBox(QWidget *parent, const MessageBoxDescription &box)
{
    QMessageBox message(box.icon, box.caption, box.text, QMessageBox::Ok, parent);
    message.setWindowModality(Qt::ApplicationModal);
    message.exec();
}

MessageBoxDescription inputErrorBox()
{
    return {QString::fromUtf8(kErrorBoxCaption), QString::fromUtf8(kErrorBoxMessage),
            QMessageBox::NoIcon};
}

MessageBoxDescription faultReportBox(FaultKind fault)
{
    return {QString::fromUtf8(kProgramTitle), QString::fromUtf8(faultTexts(fault).sentence),
            QMessageBox::Critical};
}
