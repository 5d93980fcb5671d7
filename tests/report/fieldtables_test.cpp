/*
 * Checks the tables that give the fields of the month and dated forms their names, options, file
 * members and settings keys. A name may occur once in its column, since a repeated one could not
 * tell two fields apart. Dated fields are also looked up one by one through datedFieldText and
 * datedFieldName.
 */
#include "report/datedfields.h"
#include "report/datedreport.h"
#include "report/monthfields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

// The names of one column of a table, each once.
template <typename Table, typename Column>
void expectDistinct(const Table &table, Column column, const char *what)
{
    // Holds strings and not pointers, so equal names at different addresses are still found.
    std::set<std::string> seen;
    for (const auto &row : table) {
        // A row may leave a column null; such rows are passed over and may be several.
        if (const char *name = row.*column) {
            EXPECT_TRUE(seen.insert(name).second) << what << " " << name << " named twice";
        }
    }
}

} // namespace

TEST(FieldTables, EachFieldHasOneRowAndEveryNameIsItsOwn)
{
    expectDistinct(kMonthFieldTexts, &MonthFieldText::option, "option");
    expectDistinct(kMonthFieldTexts, &MonthFieldText::earlierOption, "earlier option");
    expectDistinct(kMonthFieldTexts, &MonthFieldText::fileMember, "file member");
    expectDistinct(kDatedFieldTexts, &DatedFieldText::name, "name");
    expectDistinct(kDatedFieldTexts, &DatedFieldText::option, "option");
    expectDistinct(kDatedFieldTexts, &DatedFieldText::fileMember, "file member");
    expectDistinct(kDatedFieldTexts, &DatedFieldText::settingsKey, "settings key");

    // Every dated field has a row but the choice of capitalisation and the texts of the lists'
    // rows, which the message names with their row.
    for (int f = int(DatedField::Opening); f <= int(DatedField::Target); ++f) {
        const auto field = DatedField(f);
        const bool listed =
            field == DatedField::Capitalisation || field == DatedField::BalanceRateAmount ||
            field == DatedField::BalanceRateRate || field == DatedField::RateStepDate ||
            field == DatedField::RateStepRate || field == DatedField::OperationDate ||
            field == DatedField::OperationAmount || field == DatedField::EarlyRateDay ||
            field == DatedField::EarlyRateValue;
        const DatedFieldText *row = datedFieldText(field);
        // Works in both directions: a field outside the list must have a row, and a listed one
        // must not.
        ASSERT_EQ(row == nullptr, listed) << f;
        // Fields without a row still need a name for messages.
        EXPECT_FALSE(datedFieldName(field, 0).empty()) << f;
        if (row) {
            EXPECT_EQ(datedFieldName(field, 0), row->name) << f;
        }
    }
    // The row index counts from 0 but the message counts from 1, so index 1 is named as row 2.
    EXPECT_EQ(datedFieldName(DatedField::OperationAmount, 1),
              "Пополнения и снятия, строка 2, сумма");
    EXPECT_EQ(datedFieldName(DatedField::EarlyRateValue, 0),
              "Ставки досрочного закрытия, строка 1, ставка");
}
