/*
 * Words the program's modal messages and shows them through Qt. The functions that return a
 * description display nothing: a box appears only when the description reaches a presenter, such
 * as showModalMessageBox.
 */
#include "ui/platform/messagebox.h"

#include "controls/shellaction.h"
#include "report/faulttexts.h"
#include "report/report.h"
#include "ui/platform/title.h"

#include <QDir>
#include <QFileInfo>

void showModalMessageBox(QWidget *parent, const MessageBoxDescription &box)
{
    QMessageBox message(box.icon, box.caption, box.text, QMessageBox::Ok, parent);
    message.setWindowModality(Qt::ApplicationModal);
    // exec() runs an event loop of its own, so the caller waits here while timers and repaints go
    // on being served.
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

MessageBoxDescription linkNotOpenedBox(const QString &target)
{
    QString text;
    // The web address is tested first because it names no file: the existence check would fail for
    // it and tell the user that the guide is missing.
    if (isWebAddress(target))
        text = QStringLiteral("Не удалось открыть сайт: не найдена программа для просмотра.\n"
                              "Адрес: %1")
                   .arg(target);
    else if (!QFileInfo::exists(target))
        text = QStringLiteral("Не удалось открыть руководство пользователя: файл не найден.\n"
                              "Файл руководства: %1")
                   .arg(QDir::toNativeSeparators(target));
    else
        text = QStringLiteral("Не удалось открыть руководство пользователя: не найдена программа "
                              "для просмотра.\nФайл руководства: %1")
                   .arg(QDir::toNativeSeparators(target));
    return {QString::fromUtf8(kProgramTitle), text, QMessageBox::Warning};
}
