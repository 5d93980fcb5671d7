/*
 * Prepares a main window for a test, plays the user's mouse and keys, and reads back what the
 * window shows. SetUp() redirects the home folder, the shell launcher and the message boxes;
 * TearDown() puts the environment and the launcher back. The input helpers end with settle(), so a
 * test can check results right after a call. Meanwhile a timer runs watch(), which can act even
 * while a dialog's exec() blocks the test.
 */
#include "window_fixture.h"

#include "ui/widgets/stepbuttons.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QTest>
#include <QWindow>

// Defined above kDefaultReport, which is built from it: objects in one source file are initialised
// in order of definition.
const QStringList kDefaultHeader = {
    QStringLiteral("Сумма вклада:                   50000,00 руб."),
    QStringLiteral("Размер ежемесячных пополнений:      0,00 руб."),
    QStringLiteral("Ставка по вкладу:                  10,00 %"),
    QStringLiteral("Капитализация процентов: без капитализации"),
    QStringLiteral("Ставка рефинансирования:           11,00 %"),
    QStringLiteral("Ставка налогооблажения:            35,00 %"),
    QStringLiteral("------------------------------------------"),
};

// 50000 at 10 % a year brings 416,67 a month, and 121 months bring 50416,67. The taxable income is
// 0 because 10 % lies below the refinancing rate of 11 %.
const QStringList kDefaultReport =
    kDefaultHeader + QStringList{
                         QStringLiteral("Продолжительность сбережений:        121 мес."),
                         QStringLiteral("Сумма начисленных процентов:    50416,67 руб."),
                         QStringLiteral("Налогооблагаемый доход:             0,00 руб."),
                         QStringLiteral("Сумма налога:                       0,00 руб."),
                         QStringLiteral("Чистая прибыль:                 50416,67 руб."),
                         QStringLiteral("Сумма сбережений:              100416,67 руб."),
                     };

void WindowTest::SetUp()
{
    ASSERT_TRUE(m_home.isValid());
    // Read before being overwritten. An unset variable gives a null array, which TearDown() tells
    // apart from an empty one.
    m_savedHome = qgetenv("HOME");
    m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", m_home.path().toLocal8Bit());
    // Settings the windows keep go into the fresh home too. Qt keeps the settings' folder once
    // it has looked it up: it is told afresh.
    const QString config = m_home.path() + QStringLiteral("/.config");
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);

    // The reply reads desktopCarriesOut when a request arrives, so a test may change it after
    // SetUp().
    m_savedLauncher = setShellLauncher(
        [this](ShellVerb operation, const QString &path, const LaunchReply &reply) {
            shellRequests.emplace_back(operation, path);
            reply(desktopCarriesOut);
        });

    window = std::make_unique<MainWindow>(',');
    program = std::make_unique<ProgramWindows>(window.get());
    program->setMessagePresenter(
        [this](QWidget *, const MessageBoxDescription &box) { boxes.push_back(box); });
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    m_watchdog.setInterval(50);
    QObject::connect(&m_watchdog, &QTimer::timeout, [this] { watch(); });
    m_watchdog.start();
}

// The watchdog stops first so it cannot fire during the teardown. The program goes before the
// window it points to, and the launcher, which captures this fixture, is replaced before the
// fixture dies.
void WindowTest::TearDown()
{
    m_watchdog.stop();
    QObject::disconnect(&m_watchdog, nullptr, nullptr, nullptr);
    program.reset();
    window.reset();
    setShellLauncher(std::move(m_savedLauncher));
    qputenv("HOME", m_savedHome);
    if (m_savedConfigHome.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
}

void WindowTest::watch()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (m_expectedModal) {
        // Taken out before the call, so the inspector can itself call expectModal() for the next
        // window without that being wiped.
        auto inspect = std::move(m_expectedModal);
        m_expectedModal = nullptr;
        inspect(modal);
    } else {
        ADD_FAILURE() << "unexpected modal window: " << modal->windowTitle().toStdString();
    }
    // A dialog the test answered itself keeps that answer.
    if (!modal->isVisible())
        return;
    // Closing the window ends its exec(), so the test carries on even after a reported failure.
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
}

// Must be called before the input that opens the window, and serves one window; a second call
// replaces an unused first one.
void WindowTest::expectModal(std::function<void(QWidget *)> inspect)
{
    m_expectedModal = std::move(inspect);
}

void WindowTest::activate(QWidget *widget)
{
    widget->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([widget] { return QApplication::activeWindow() == widget; }));
}

void WindowTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(static_cast<QWidget *>(nullptr), key, modifiers);
    settle();
}

void WindowTest::settle()
{
    QCoreApplication::processEvents();
}

void WindowTest::type(const QString &text)
{
    for (const QChar character : text) {
        // QTest knows key codes for ASCII only; a Cyrillic letter is a key with its text.
        const Qt::Key key = character.unicode() < 0x80
                                ? static_cast<Qt::Key>(character.toUpper().unicode())
                                : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, static_cast<QWidget *>(nullptr), key, QString(character),
                            Qt::NoModifier);
        settle();
    }
}

// The click goes to the window, not the widget, so a disabled widget reacts as it would for a
// user. The widget must lie inside the main window for mapTo().
void WindowTest::click(QWidget *widget, QPoint at)
{
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(window.get(), at));
    settle();
}

void WindowTest::clickUp(const char *stepper)
{
    click(control<StepButtons>(stepper), QPoint(9, 4));
}

void WindowTest::clickDown(const char *stepper)
{
    click(control<StepButtons>(stepper), QPoint(9, 16));
}

void WindowTest::retype(const char *name, const QString &text)
{
    QLineEdit *edit = field(name);
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    // Typing an empty text would send no key and leave the selection in place, hence Delete.
    if (text.isEmpty())
        press(Qt::Key_Delete);
    else
        type(text);
    // Shows that the field accepted the typed text as it is. The focus stays there for a following
    // Return.
    ASSERT_EQ(edit->text(), text) << name;
}

QStringList WindowTest::reportLines() const
{
    const QString text = control<QPlainTextEdit>(ObjectName::report)->toPlainText();
    // Splitting an empty string gives one empty line, but tests expect isEmpty() for a cleared
    // report.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QString WindowTest::focusName() const
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}
