#pragma once

#include "calc/numeric.h"

#include <QMessageBox>
#include <QString>

#include <functional>

// One modal message: caption, text, icon; it always has a single OK button.
struct TMessageBox {
    QString Caption;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
};

// Shows a message box and returns once the user has closed it. The window takes one as
// a setting, so tests can record the boxes instead of waiting for a user.
using TMessagePresenter = std::function<void(QWidget *parent, const TMessageBox &box)>;

// The real, modal box.
void ShowModalMessageBox(QWidget *parent, const TMessageBox &box);

// The box for input that does not convert.
TMessageBox InputErrorBox();

// The general error report for a floating-point fault that stopped a calculation.
TMessageBox FaultReportBox(FaultKind fault);
