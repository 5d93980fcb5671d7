/*
 * Presents a UrlLabel to assistive technologies as a link, taking its texts from the label and
 * passing a press on to the label's own click. A factory registered with QAccessible creates the
 * interface when Qt asks for one.
 */
#include "controls/accessibleurllabel.h"

#include "controls/accessibleclickable.h"
#include "controls/textdraw.h"
#include "controls/urllabel.h"

namespace
{

class AccessibleUrlLabel : public AccessibleClickable
{
public:
    explicit AccessibleUrlLabel(UrlLabel *label) : AccessibleClickable(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        // The base class would fall back on a caption of the parent group box.
        if (t == QAccessible::Name) {
            // A name set explicitly wins over the caption. Only a caption with mnemonics goes
            // through shownText; otherwise it is read out as it stands.
            if (!label()->accessibleName().isEmpty())
                return label()->accessibleName();
            return label()->showMnemonic() ? shownText(label()->caption()) : label()->caption();
        }
        QString text = QAccessibleWidget::text(t);
        // Where the link leads, unless the label is described otherwise.
        if (t == QAccessible::Description && text.isEmpty())
            text = label()->action().path;
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

protected:
    void click() override { label()->click(); }

private:
    // The cast holds because the constructor accepts nothing but a UrlLabel.
    UrlLabel *label() const { return static_cast<UrlLabel *>(widget()); }
};

QAccessibleInterface *urlLabelFactory(const QString &className, QObject *object)
{
    // Qt also asks with the names of an object's base classes, so subclasses of UrlLabel are
    // served too. Null leaves the object to other factories.
    if (className != QLatin1String(UrlLabel::staticMetaObject.className()))
        return nullptr;
    if (auto *label = qobject_cast<UrlLabel *>(object))
        return new AccessibleUrlLabel(label);
    return nullptr;
}

} // namespace

void installAccessibleUrlLabel()
{
    static const bool installed = [] {
        QAccessible::installFactory(urlLabelFactory);
        return true;
    }();
    (void)installed;
}
