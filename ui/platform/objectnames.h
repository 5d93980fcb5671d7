/*
 * Holds one string for each named widget, shared by the code that sets a name and the code that
 * looks it up. The schedule, dated and comparison windows are children of the main window, and
 * statement windows are children of the dated one, so a recursive search from the main window
 * reaches them all. Names therefore have to differ between windows and not just within one.
 */
#pragma once

// The object names of the window's widgets: the window sets them, and its tests, benchmarks
// and tools find the widgets by them.
namespace ObjectName
{
// An inline constexpr array is one object for the whole program, however many files include this
// header. The names are plain ASCII, so they become the same QString whether read as Latin-1 or as
// UTF-8.
inline constexpr char mainWindow[] = "mainWindow";
inline constexpr char banner[] = "banner";
inline constexpr char makerLink[] = "makerLink";

inline constexpr char inputPanel[] = "inputPanel";
inline constexpr char resultPanel[] = "resultPanel";
inline constexpr char termsGroup[] = "termsGroup";
inline constexpr char taxGroup[] = "taxGroup";
inline constexpr char taskGroup[] = "taskGroup";
inline constexpr char resultGroup[] = "resultGroup";

// Names that belong to one field share a stem and differ in the suffix: depositLabel, depositEdit,
// depositStepper. Not every stem has all three: capitalisation has a label and a combo, and
// depositStart has a label and an edit but no stepper. Code that puts names together from a stem
// must allow for that.
inline constexpr char depositLabel[] = "depositLabel";
inline constexpr char depositEdit[] = "depositEdit";
inline constexpr char depositStepper[] = "depositStepper";
inline constexpr char topUpLabel[] = "topUpLabel";
inline constexpr char topUpEdit[] = "topUpEdit";
inline constexpr char topUpStepper[] = "topUpStepper";
inline constexpr char rateLabel[] = "rateLabel";
inline constexpr char rateEdit[] = "rateEdit";
inline constexpr char rateStepper[] = "rateStepper";
inline constexpr char capitalisationLabel[] = "capitalisationLabel";
inline constexpr char capitalisationCombo[] = "capitalisationCombo";
inline constexpr char taxRateLabel[] = "taxRateLabel";
inline constexpr char taxRateEdit[] = "taxRateEdit";
inline constexpr char taxRateStepper[] = "taxRateStepper";
inline constexpr char refinancingRateLabel[] = "refinancingRateLabel";
inline constexpr char refinancingRateEdit[] = "refinancingRateEdit";
inline constexpr char refinancingRateStepper[] = "refinancingRateStepper";
inline constexpr char taxNoteButton[] = "taxNoteButton";
inline constexpr char taxRuleLabel[] = "taxRuleLabel";
inline constexpr char taxRuleCombo[] = "taxRuleCombo";
inline constexpr char depositStartLabel[] = "depositStartLabel";
inline constexpr char depositStartEdit[] = "depositStartEdit";
inline constexpr char keyRateLabel[] = "keyRateLabel";
inline constexpr char keyRateEdit[] = "keyRateEdit";
inline constexpr char keyRateStepper[] = "keyRateStepper";
inline constexpr char otherInterestLabel[] = "otherInterestLabel";
inline constexpr char otherInterestEdit[] = "otherInterestEdit";
inline constexpr char otherInterestStepper[] = "otherInterestStepper";

inline constexpr char timeTaskButton[] = "timeTaskButton";
inline constexpr char targetLabel[] = "targetLabel";
inline constexpr char targetEdit[] = "targetEdit";
inline constexpr char targetStepper[] = "targetStepper";
inline constexpr char sizeTaskButton[] = "sizeTaskButton";
inline constexpr char termLabel[] = "termLabel";
inline constexpr char termEdit[] = "termEdit";
inline constexpr char termStepper[] = "termStepper";

// findChild compares whole names and respects case, so a search for report does not return
// datedReport, nor does one for rateEdit return taxRateEdit.
inline constexpr char report[] = "report";
inline constexpr char calculateButton[] = "calculateButton";
inline constexpr char scheduleAction[] = "scheduleAction";
inline constexpr char comparisonAction[] = "comparisonAction";

// Each schedule request makes a new window, so several widgets may carry these names at once. A
// search from the main window then returns just one of them; start from the schedule window that
// is meant.
inline constexpr char scheduleWindow[] = "scheduleWindow";
inline constexpr char scheduleTerms[] = "scheduleTerms";
inline constexpr char scheduleChart[] = "scheduleChart";
inline constexpr char scheduleTable[] = "scheduleTable";
inline constexpr char saveCsvButton[] = "saveCsvButton";
inline constexpr char printButton[] = "printButton";
inline constexpr char savePdfButton[] = "savePdfButton";

// The prefix keeps this window's fields apart from those of the main window, its parent: with a
// plain depositEdit in both, a search from the main window could return either. Names without a
// counterpart there, such as openingEdit, go without it.
inline constexpr char datedAction[] = "datedAction";
inline constexpr char datedWindow[] = "datedWindow";
inline constexpr char openingEdit[] = "openingEdit";
inline constexpr char datedTermSpin[] = "datedTermSpin";
inline constexpr char termUnitCombo[] = "termUnitCombo";
inline constexpr char maturityLabel[] = "maturityLabel";
inline constexpr char datedDepositEdit[] = "datedDepositEdit";
inline constexpr char datedTopUpEdit[] = "datedTopUpEdit";
inline constexpr char datedRateEdit[] = "datedRateEdit";
inline constexpr char minimumBalanceEdit[] = "minimumBalanceEdit";
inline constexpr char datedCapitalisationCombo[] = "datedCapitalisationCombo";
inline constexpr char creditDayCombo[] = "creditDayCombo";
inline constexpr char interestToCombo[] = "interestToCombo";
inline constexpr char dayBasisCombo[] = "dayBasisCombo";
inline constexpr char operationsTable[] = "operationsTable";
inline constexpr char rateStepsTable[] = "rateStepsTable";
inline constexpr char datedKeyRateEdit[] = "datedKeyRateEdit";
inline constexpr char datedOtherInterestEdit[] = "datedOtherInterestEdit";
inline constexpr char datedSizeTaskButton[] = "datedSizeTaskButton";
inline constexpr char datedTimeTaskButton[] = "datedTimeTaskButton";
inline constexpr char datedTargetEdit[] = "datedTargetEdit";
inline constexpr char datedReport[] = "datedReport";
inline constexpr char refusalLabel[] = "refusalLabel";
inline constexpr char statementButton[] = "statementButton";
inline constexpr char toComparisonButton[] = "toComparisonButton";
inline constexpr char openDatedButton[] = "openDatedButton";
inline constexpr char saveDatedButton[] = "saveDatedButton";
inline constexpr char resetButton[] = "resetButton";

// These match the schedule window's names part for part but have strings of their own. Several
// statement windows can be open too, so search from the one that is meant.
inline constexpr char statementWindow[] = "statementWindow";
inline constexpr char statementTerms[] = "statementTerms";
inline constexpr char statementChart[] = "statementChart";
inline constexpr char statementTable[] = "statementTable";

// At most one comparison window exists at a time, so its names can be searched for from the main
// window. The save buttons still carry the word Comparison, which keeps saveComparisonCsvButton
// distinct from saveCsvButton.
inline constexpr char comparisonWindow[] = "comparisonWindow";
inline constexpr char comparisonTable[] = "comparisonTable";
inline constexpr char comparisonChart[] = "comparisonChart";
inline constexpr char horizonSpin[] = "horizonSpin";
inline constexpr char addOfferButton[] = "addOfferButton";
inline constexpr char renameOfferButton[] = "renameOfferButton";
inline constexpr char removeOfferButton[] = "removeOfferButton";
inline constexpr char sendBackButton[] = "sendBackButton";
inline constexpr char openComparisonButton[] = "openComparisonButton";
inline constexpr char saveComparisonButton[] = "saveComparisonButton";
inline constexpr char saveComparisonCsvButton[] = "saveComparisonCsvButton";
} // namespace ObjectName
