// One stepper click in the window with its initial terms: the step, the whole calculation
// and the repaint of the field that shows the new report. Runs headless.
#include "ui/platform/objectnames.h"
#include "ui/widgets/accessiblewidgets.h"
#include "ui/widgets/stepbuttons.h"
#include "ui/windows/mainwindow.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace
{

void BM_StepperClick(benchmark::State &state)
{
    MainWindow window(',');
    window.setMessagePresenter([](QWidget *, const MessageBoxDescription &) {});
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window did not show");
        return;
    }
    auto *upDown = window.findChild<StepButtons *>(QString(ObjectName::rateStepper));
    auto *report = window.findChild<QPlainTextEdit *>(QString(ObjectName::report));
    const QPoint up = upDown->mapTo(&window, QPoint(9, 4));
    const QPoint down = upDown->mapTo(&window, QPoint(9, 16));

    // Up and down in turn, so the terms stay at 10 and 10,1 %.
    bool upward = true;
    for (auto _ : state) {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          upward ? up : down);
        report->viewport()->repaint();
        upward = !upward;
    }
    if (report->toPlainText().count(QLatin1Char('\n')) != 12)
        state.SkipWithError("the report field does not hold the 13 lines of a report");
}
BENCHMARK(BM_StepperClick)->Unit(benchmark::kMicrosecond);

// The repaint alone, for comparison: what of a click is not the calculation.
void BM_ReportRepaint(benchmark::State &state)
{
    MainWindow window(',');
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window did not show");
        return;
    }
    auto *report = window.findChild<QPlainTextEdit *>(QString(ObjectName::report));
    QTest::keyClick(&window, Qt::Key_Return);
    for (auto _ : state)
        report->viewport()->repaint();
}
BENCHMARK(BM_ReportRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installAccessibleWidgets();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
