/*
 * Keeps one set of deposit texts in QSettings and reads it back. Reading and writing walk the same
 * field table under the same keys, so a key changed on one side has to change on the other. Texts
 * go in as strings, choices as their numbers, and each of the two dated lists as a string list
 * with one date|value string per row. Reading starts from a default DatedTexts and overwrites it
 * piece by piece, so a missing text or choice leaves its default in place.
 */
#include "ui/windows/datedsettings.h"

#include "report/datedfields.h"
#include "ui/widgets/reporttext.h"

#include <QSettings>
#include <QString>
#include <QStringList>

namespace
{

const QString kGroup = QStringLiteral("datedDeposit");
// Between an entry's date and its value: a date holds none.
const QChar kEntrySeparator = QLatin1Char('|');

// An enumeration kept as its number, taken back only within its values.
template <typename Enum>
void loadChoice(const QSettings &settings, const char *key, Enum &choice, int values)
{
    // The present choice is the fallback for a missing key. A kept value that is no number reads
    // as 0 and so gives the first choice; with values at 2, a kept 2 is out of range and changes
    // nothing.
    const int kept = settings.value(QLatin1String(key), int(choice)).toInt();
    if (kept >= 0 && kept < values)
        choice = Enum(kept);
}

QStringList entryTexts(const std::vector<std::pair<std::string, std::string>> &entries)
{
    QStringList texts;
    for (const auto &[date, value] : entries)
        texts << qText(date) + kEntrySeparator + qText(value);
    return texts;
}

std::vector<std::pair<std::string, std::string>> entries(const QStringList &texts)
{
    std::vector<std::pair<std::string, std::string>> read;
    for (const QString &text : texts) {
        // The first separator splits, so a value may hold one itself: 2026-01-05|1|2 gives the
        // value 1|2. A text without a separator is dropped.
        const qsizetype split = text.indexOf(kEntrySeparator);
        if (split >= 0)
            read.emplace_back(text.left(split).toStdString(), text.mid(split + 1).toStdString());
    }
    return read;
}

} // namespace

std::optional<DatedTexts> loadDatedTexts()
{
    QSettings settings(QStringLiteral("nakopus"), QStringLiteral("nakopus"));
    settings.beginGroup(kGroup);
    // The opening's key stands for the whole group: without it nothing else is read.
    if (!settings.contains(QStringLiteral("opening")))
        return std::nullopt;
    DatedTexts texts;
    // Each text under its field's key (report/datedfields.h).
    for (const DatedFieldText &field : kDatedFieldTexts) {
        std::string &text = texts.*field.text;
        text =
            settings.value(QLatin1String(field.settingsKey), qText(text)).toString().toStdString();
    }
    // The last argument is the number of values the enumeration has. A value added there needs it
    // raised, or the new choice is lost on loading.
    loadChoice(settings, "termUnit", texts.termUnit, 2);
    loadChoice(settings, "capitalisation", texts.capitalisation, 5);
    loadChoice(settings, "creditDay", texts.creditDay, 2);
    loadChoice(settings, "interestTo", texts.interestTo, 2);
    loadChoice(settings, "dayBasis", texts.basis, 2);
    texts.timeTaskChosen = settings.value(QStringLiteral("timeTask"), false).toBool();
    for (auto &[date, amount] :
         entries(settings.value(QStringLiteral("operations")).toStringList()))
        texts.operations.push_back({date, amount});
    for (auto &[date, rate] : entries(settings.value(QStringLiteral("rateSteps")).toStringList()))
        texts.rateSteps.push_back({date, rate});
    return texts;
}

void saveDatedTexts(const DatedTexts &texts)
{
    QSettings settings(QStringLiteral("nakopus"), QStringLiteral("nakopus"));
    settings.beginGroup(kGroup);
    for (const DatedFieldText &field : kDatedFieldTexts)
        settings.setValue(QLatin1String(field.settingsKey), qText(texts.*field.text));
    settings.setValue(QStringLiteral("termUnit"), int(texts.termUnit));
    settings.setValue(QStringLiteral("capitalisation"), int(texts.capitalisation));
    settings.setValue(QStringLiteral("creditDay"), int(texts.creditDay));
    settings.setValue(QStringLiteral("interestTo"), int(texts.interestTo));
    settings.setValue(QStringLiteral("dayBasis"), int(texts.basis));
    settings.setValue(QStringLiteral("timeTask"), texts.timeTaskChosen);
    // Both lists become pairs of strings so that entryTexts serves them alike. An empty list is
    // written too, which clears the rows kept before.
    std::vector<std::pair<std::string, std::string>> operations, steps;
    for (const OperationText &operation : texts.operations)
        operations.emplace_back(operation.date, operation.amount);
    for (const RateStepText &step : texts.rateSteps)
        steps.emplace_back(step.date, step.rate);
    settings.setValue(QStringLiteral("operations"), entryTexts(operations));
    settings.setValue(QStringLiteral("rateSteps"), entryTexts(steps));
}
