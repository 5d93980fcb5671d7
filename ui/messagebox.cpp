#include "ui/messagebox.h"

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
    QString text;
    switch (fault) {
    case FaultKind::Overflow:
        text = QStringLiteral("Переполнение при вычислении с плавающей точкой.");
        break;
    case FaultKind::DivisionByZero:
        text = QStringLiteral("Деление на ноль при вычислении с плавающей точкой.");
        break;
    case FaultKind::InvalidOperation:
        text = QStringLiteral("Недопустимая операция при вычислении с плавающей точкой.");
        break;
    }
    return {QString::fromUtf8(kProgramTitle), text, QMessageBox::Critical};
}
