#pragma once

#include "numeric/numeric.h"

#include <QMessageBox>
#include <QString>

#include <functional>

// The description of one modal message: caption, text, icon; it always has a single OK button.
struct MessageBoxDescription {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Shows a message box and returns once the user has closed it. The window takes one as
// a setting, so tests can record the boxes instead of waiting for a user.
using MessagePresenter = std::function<void(QWidget *parent, const MessageBoxDescription &box)>;

// The real, modal box.
void showModalMessageBox(QWidget *parent, const MessageBoxDescription &box);

// The box for input that does not convert.
MessageBoxDescription inputErrorBox();

// The general error report for a floating-point fault that stopped a calculation.
MessageBoxDescription faultReportBox(FaultKind fault);

// The box for the banner's link when nothing could open it: the user guide, named by its file
// so that the saver can open it by hand, or the build's web address.
MessageBoxDescription linkNotOpenedBox(const QString &target);
