#include "compare/datedofferfile.h"

#include "report/datedfields.h"

#include <array>
#include <string>
#include <vector>

namespace
{

// The texts that are not the deposit's own: the saver's circumstances and the time task's
// target, which the file keeps where it keeps them.
bool depositsOwn(DatedField field)
{
    return field != DatedField::KeyRate && field != DatedField::OtherInterest &&
           field != DatedField::Target;
}

// A choice and its word in the file.
template <typename Choice> struct ChoiceWord {
    Choice choice;
    const char *word;
};
constexpr std::array<ChoiceWord<TermUnit>, 2> kTermUnits = {{
    {TermUnit::Months, "months"},
    {TermUnit::Days, "days"},
}};
// The first two are version 3's.
constexpr std::array<ChoiceWord<CreditDay>, 3> kCreditDays = {{
    {CreditDay::Opening, "opening"},
    {CreditDay::MonthEnd, "month-end"},
    {CreditDay::NextMonthFirst, "next-month-first"},
}};
constexpr std::array<ChoiceWord<InterestTo>, 2> kInterestTo = {{
    {InterestTo::Deposit, "deposit"},
    {InterestTo::Card, "card"},
}};
constexpr std::array<ChoiceWord<DayBasis>, 2> kDayBases = {{
    {DayBasis::Actual, "actual"},
    {DayBasis::Fixed365, "365"},
}};
// Version 4's choices, the initial one first: written only when another is chosen.
constexpr std::array<ChoiceWord<DepositKind>, 2> kKinds = {{
    {DepositKind::TermDeposit, "deposit"},
    {DepositKind::SavingsAccount, "account"},
}};
constexpr std::array<ChoiceWord<PartialPeriod>, 2> kPartialPeriods = {{
    {PartialPeriod::Paid, "paid"},
    {PartialPeriod::Forfeited, "forfeited"},
}};
constexpr std::array<ChoiceWord<Accrual>, 2> kAccruals = {{
    {Accrual::DailyBalance, "daily"},
    {Accrual::MinimumBalance, "minimum"},
}};
constexpr std::array<ChoiceWord<BalanceReading>, 2> kBalanceReadings = {{
    {BalanceReading::Parts, "parts"},
    {BalanceReading::Whole, "whole"},
}};

template <typename Choice, std::size_t N>
const char *wordOf(const std::array<ChoiceWord<Choice>, N> &words, Choice choice)
{
    for (const ChoiceWord<Choice> &word : words) {
        if (word.choice == choice)
            return word.word;
    }
    return words[0].word;
}

// The choice the member's word names, of the first `known` words; false for another word or no
// word.
template <typename Choice, std::size_t N>
bool readChoice(const FileJson &object, const char *key,
                const std::array<ChoiceWord<Choice>, N> &words, Choice &choice,
                std::size_t known = N)
{
    const std::string *word = textMember(object, key);
    for (std::size_t i = 0; word && i < known; ++i) {
        if (*word == words[i].word) {
            choice = words[i].choice;
            return true;
        }
    }
    return false;
}

// A list of rows, each an object of exactly two text members: the first under its key, the
// second under one of the value keys (which one, for a row that has one of two).
template <typename Item>
bool readRows(const FileJson &object, const char *key, const char *firstKey,
              std::string Item::*first, std::string Item::*second,
              const std::vector<const char *> &secondKeys, std::vector<Item> &items,
              std::vector<std::size_t> *secondKeyOf = nullptr)
{
    const FileJson *list = member(object, key);
    if (!list || !list->is_array())
        return false;
    for (const FileJson &entry : *list) {
        if (!entry.is_object() || entry.size() != 2)
            return false;
        const std::string *firstText = textMember(entry, firstKey);
        const std::string *secondText = nullptr;
        std::size_t which = 0;
        for (; which < secondKeys.size() && !secondText; ++which)
            secondText = textMember(entry, secondKeys[which]);
        if (!firstText || !secondText)
            return false;
        Item &item = items.emplace_back();
        item.*first = *firstText;
        item.*second = *secondText;
        if (secondKeyOf)
            secondKeyOf->push_back(which - 1);
    }
    return true;
}

const DatedTexts kInitial;

// The version 4 texts that differ from their initial ones.
bool differs(const DatedTexts &texts, const DatedFieldText &row)
{
    return texts.*row.text != kInitial.*row.text;
}

} // namespace

int datedMembersVersion(const DatedTexts &texts)
{
    bool newer = texts.kind != kInitial.kind || texts.partialPeriod != kInitial.partialPeriod ||
                 texts.accrual != kInitial.accrual || !texts.balanceRates.empty() ||
                 texts.balanceReading != kInitial.balanceReading || !texts.earlyRates.empty() ||
                 texts.creditDay == CreditDay::NextMonthFirst;
    for (const DatedFieldText &row : kDatedFieldTexts)
        newer = newer || (row.fileVersion >= 4 && differs(texts, row));
    return newer ? 4 : 3;
}

void writeDatedMembers(FileJson &object, const DatedTexts &texts)
{
    // Each text under its member, in the file's order among the others.
    const auto text = [&](DatedField field) {
        const DatedFieldText &row = *datedFieldText(field);
        if (row.fileVersion < 4 || differs(texts, row))
            object[row.fileMember] = texts.*row.text;
    };
    const auto choice = [&](const char *key, const auto &words, auto chosen) {
        if (chosen != words[0].choice)
            object[key] = wordOf(words, chosen);
    };
    object["separator"] = std::string(1, texts.separator);
    text(DatedField::Opening);
    text(DatedField::Term);
    object["termUnit"] = wordOf(kTermUnits, texts.termUnit);
    text(DatedField::Deposit);
    text(DatedField::MonthlyTopUp);
    text(DatedField::Rate);
    text(DatedField::MinimumBalance);
    object["capitalisation"] = int(texts.capitalisation);
    object["creditDay"] = wordOf(kCreditDays, texts.creditDay);
    object["interestTo"] = wordOf(kInterestTo, texts.interestTo);
    object["dayBasis"] = wordOf(kDayBases, texts.basis);
    FileJson &operations = object["operations"] = FileJson::array();
    for (const OperationText &operation : texts.operations)
        operations.push_back({{"date", operation.date}, {"amount", operation.amount}});
    FileJson &steps = object["rateSteps"] = FileJson::array();
    for (const RateStepText &step : texts.rateSteps)
        steps.push_back({{"date", step.date}, {"rate", step.rate}});
    // Version 4's, each only when it says something other than its initial text or choice.
    choice("kind", kKinds, texts.kind);
    text(DatedField::Closing);
    choice("partialPeriod", kPartialPeriods, texts.partialPeriod);
    choice("accrual", kAccruals, texts.accrual);
    if (!texts.balanceRates.empty()) {
        FileJson &rows = object["balanceRates"] = FileJson::array();
        for (const BalanceRateText &row : texts.balanceRates)
            rows.push_back({{"amount", row.amount}, {"rate", row.rate}});
    }
    choice("balanceReading", kBalanceReadings, texts.balanceReading);
    text(DatedField::TopUpDay);
    text(DatedField::EarlyClosing);
    if (!texts.earlyRates.empty()) {
        FileJson &rows = object["earlyRates"] = FileJson::array();
        for (const EarlyRateText &row : texts.earlyRates) {
            if (isShareOfRate(row.value))
                rows.push_back(
                    {{"day", row.day}, {"share", row.value.substr(0, row.value.size() - 1)}});
            else
                rows.push_back({{"day", row.day}, {"rate", row.value}});
        }
    }
}

std::optional<std::size_t> readDatedMembers(const FileJson &object, std::int64_t version,
                                            DatedTexts &texts)
{
    // separator, termUnit, capitalisation, creditDay, interestTo, dayBasis, operations and
    // rateSteps beside the texts.
    std::size_t members = 8;
    for (const DatedFieldText &row : kDatedFieldTexts) {
        if (!depositsOwn(row.field))
            continue;
        const std::string *text = textMember(object, row.fileMember);
        if (row.fileVersion <= 3 && !text)
            return std::nullopt;
        if (text) {
            if (version < row.fileVersion)
                return std::nullopt;
            texts.*row.text = *text;
            ++members;
        }
    }
    const std::string *separator = textMember(object, "separator");
    const FileJson *capitalisation = member(object, "capitalisation");
    // Without the member, or with one that is no whole number, -1: outside the modes.
    const std::int64_t mode =
        capitalisation ? wholeNumber(*capitalisation).value_or(-1) : std::int64_t(-1);
    const std::size_t creditDays = version >= 4 ? kCreditDays.size() : 2;
    if (!separator || !readChoice(object, "termUnit", kTermUnits, texts.termUnit) ||
        !readChoice(object, "creditDay", kCreditDays, texts.creditDay, creditDays) ||
        !readChoice(object, "interestTo", kInterestTo, texts.interestTo) ||
        !readChoice(object, "dayBasis", kDayBases, texts.basis) ||
        !readRows(object, "operations", "date", &OperationText::date, &OperationText::amount,
                  {"amount"}, texts.operations) ||
        !readRows(object, "rateSteps", "date", &RateStepText::date, &RateStepText::rate, {"rate"},
                  texts.rateSteps))
        return std::nullopt;
    // A dated deposit always has a mode: no item unchosen. The separator is one printable
    // ASCII character, as users' decimal separators are.
    if (separator->size() != 1 || (*separator)[0] < 0x20 || (*separator)[0] > 0x7E || mode < 0 ||
        mode > 4)
        return std::nullopt;
    texts.separator = (*separator)[0];
    texts.capitalisation = Capitalisation(mode);

    // Version 4's choices and lists, each there only when it is not the initial one (though
    // one that is reads as well).
    bool read = true;
    const auto choice = [&](const char *key, const auto &words, auto &chosen) {
        if (!member(object, key))
            return;
        read = read && version >= 4 && readChoice(object, key, words, chosen);
        ++members;
    };
    choice("kind", kKinds, texts.kind);
    choice("partialPeriod", kPartialPeriods, texts.partialPeriod);
    choice("accrual", kAccruals, texts.accrual);
    choice("balanceReading", kBalanceReadings, texts.balanceReading);
    if (member(object, "balanceRates")) {
        read = read && version >= 4 &&
               readRows(object, "balanceRates", "amount", &BalanceRateText::amount,
                        &BalanceRateText::rate, {"rate"}, texts.balanceRates);
        ++members;
    }
    if (member(object, "earlyRates")) {
        std::vector<std::size_t> shares;
        read = read && version >= 4 &&
               readRows(object, "earlyRates", "day", &EarlyRateText::day, &EarlyRateText::value,
                        {"rate", "share"}, texts.earlyRates, &shares);
        for (std::size_t i = 0; read && i < shares.size(); ++i) {
            // A rate a year ending in "%" would read back as a share.
            std::string &value = texts.earlyRates[i].value;
            read = shares[i] == 1 || !isShareOfRate(value);
            if (shares[i] == 1)
                value += '%';
        }
        ++members;
    }
    if (!read)
        return std::nullopt;
    return members;
}
