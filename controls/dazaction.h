#pragma once

#include "persistent.h"
#include "shellaction.h"

#include <QObject>
#include <QString>

class TDazURLLabel;

// What a link label asks the desktop to do when clicked: a verb and the path or web
// address it applies to.
class TDazAction : public QObject, public TDazPersistent
{
    Q_OBJECT
    Q_PROPERTY(TDazActionOperation Operation READ Operation WRITE SetOperation)
    Q_PROPERTY(QString ActionPath READ ActionPath WRITE SetActionPath)

public:
    explicit TDazAction(TDazURLLabel *owner);

    TDazActionOperation Operation() const { return m_operation; }
    void SetOperation(TDazActionOperation value) { m_operation = value; }
    QString ActionPath() const { return m_actionPath; }
    void SetActionPath(const QString &value) { m_actionPath = value; }
    TDazURLLabel *Owner() const { return m_owner; }

    // Hands the request to the shell launcher; true when the desktop accepted it. Nothing
    // is shown when it did not.
    bool Execute() const;

    void CopyTo(TDazPersistent *destination) const override;
    const char *ClassName() const override { return metaObject()->className(); }

private:
    QString m_actionPath;
    TDazActionOperation m_operation = actNone;
    TDazURLLabel *m_owner;
};
