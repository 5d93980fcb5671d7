/*
 * Checks that a Comparison survives being written to a file and read back, and that the reader
 * refuses as a whole whatever it cannot take, with a reason and a message. Sample builders give
 * offers of both models, while string builders splice JSON members into a small file of format
 * version 1 to 4, so that a case differs from a readable file in one detail. Round trips look both
 * ways: the read comparison equals the written one, and writing it again gives the same bytes. The
 * version written depends on what the offers hold, and the later tests pin which content calls for
 * which.
 */
#include "compare/comparisonfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace
{

// Month-model offers whose texts are hard to store: blanks, both separators, control characters,
// empty texts, quotes. None sets the income-tax rule, so the file comes out as version 1, which
// the cut and damaged cases below build on.
Comparison sampleComparison()
{
    Comparison comparison;
    comparison.horizonMonths = 36;
    MonthTexts first;
    first.capitalisationIndex = 1;
    // The file keeps what was typed, not the number it stands for, so the blanks have to come back
    // too.
    first.monthlyTopUp = " 1 000,5 ";
    comparison.offers.push_back({"16 %, ежемесячная", first});
    MonthTexts second;
    second.separator = '.';
    second.interestRate = "17.25";
    // Hexadecimal as typed; it must not come back as 12.
    second.termMonths = "$C";
    second.timeTaskChosen = false;
    second.capitalisationIndex = 4;
    // The zero byte is appended as a character, since a std::string made from a literal ends at
    // the first NUL. The four bytes at the end are one character past U+FFFF.
    comparison.offers.push_back(
        {std::string("quote \" backslash \\ slash / tab \t line\nend \x01\x1f\x7f nul ") + '\0' +
             " emoji \xF0\x9F\x98\x80",
         second});
    MonthTexts third;
    // No item selected, which a month-model offer may store; a dated offer with -1 is refused.
    third.capitalisationIndex = -1;
    third.targetSavings = "";
    third.taxRate = "\"35\"";
    comparison.offers.push_back({"", third});
    return comparison;
}

// A file of this version, with the members given in place of the offers.
std::string fileWith(const std::string &rest)
{
    // The prefix ends in a comma, so the text given must start with a member. The closing brace is
    // the last character, which lets callers insert more text just before it.
    return R"({"format": "nakopus-comparison", "version": 1, )" + rest + "}";
}

// Has exactly the members of a version 1 offer, with no tax rule. Cases below edit it by searching
// for pieces such as "a" in quotes or 1 with a comma, and the first match must stay the name and
// the capitalisation; a changed value here can make them alter another member.
const std::string kOffer =
    R"({"name": "a", "separator": ",", "deposit": "50000", "topUp": "0", "rate": "10",
        "target": "100", "term": "12", "tax": "35", "refinancingRate": "11",
        "capitalisation": 1, "task": "size"})";

// The offer with the members given after its own.
std::string withMembers(const std::string &members)
{
    // Drops the closing brace, adds the members and closes the object again. Kept last, they leave
    // the offer's own members as they were.
    return kOffer.substr(0, kOffer.size() - 1) + ", " + members + "}";
}

// A version 2 file with the offer given.
std::string version2With(const std::string &offer)
{
    // Takes the text of one offer; its month-model offers must carry a tax rule, unlike those of
    // version 1.
    return R"({"format": "nakopus-comparison", "version": 2, "horizonMonths": null, "offers": [)" +
           offer + "]}";
}

// Turns kOffer, by way of withMembers, into an offer that versions 2 and 3 accept.
const std::string kRefinancingRule = R"("taxRule": "refinancing")";

// A version 3 file's dated offer, and the same with a member's value replaced.
const std::string kDatedOffer =
    R"({"name": "d", "model": "dated", "separator": ",", "opening": "2026-12-16", "term": "12",
        "termUnit": "months", "deposit": "1000000", "topUp": "0", "rate": "16",
        "minimumBalance": "0", "capitalisation": 1, "creditDay": "month-end",
        "interestTo": "card", "dayBasis": "actual",
        "operations": [{"date": "2027-05-20", "amount": "200000"}],
        "rateSteps": [{"date": "2027-03-16", "rate": "15"}], "keyRate": "16",
        "otherInterest": "0", "task": "size", "target": "100"})";

// Replaces only the first match, so the value has to be long enough to name one place: "rate":
// "15" is the rate step's, because the deposit's own rate is 16. A value that is absent makes
// replace throw std::out_of_range, so a stale case cannot pass by leaving the offer unchanged.
std::string datedWith(const std::string &value, const std::string &replacement)
{
    std::string offer = kDatedOffer;
    return offer.replace(offer.find(value), value.size(), replacement);
}

// A version 3 file with the offers given.
std::string version3With(const std::string &offers)
{
    // Takes the list's inner text, so several offers can be passed with commas between them.
    return R"({"format": "nakopus-comparison", "version": 3, "horizonMonths": 24, "offers": [)" +
           offers + "]}";
}

// A version 4 file with the offers given.
std::string version4With(const std::string &offers)
{
    // Differs from version3With in the number alone, so a dated offer can be tried under either
    // version's rules.
    return R"({"format": "nakopus-comparison", "version": 4, "horizonMonths": 24, "offers": [)" +
           offers + "]}";
}

// A dated deposit's offer with a choice of every kind other than the default, its lists, and
// texts of every kind.
Offer datedOffer()
{
    DatedTexts texts;
    texts.opening = "2026-12-16";
    texts.term = "400";
    texts.termUnit = TermUnit::Days;
    texts.deposit = "1000000,5";
    texts.monthlyTopUp = " 1 000 ";
    texts.rate = "16,25";
    texts.minimumBalance = "100000";
    texts.capitalisation = Capitalisation::HalfYearly;
    texts.creditDay = CreditDay::MonthEnd;
    texts.interestTo = InterestTo::Card;
    texts.basis = DayBasis::Fixed365;
    // Out of date order on purpose of the check: a writer or reader that sorted the operations
    // would break the round trip.
    texts.operations = {{"2027-09-01", "-300000"}, {"2027-05-20", "200000"}};
    texts.rateSteps = {{"2027-03-16", "15,5"}};
    texts.keyRate = "21";
    // Quotes inside a text have to be escaped in the file and come back unescaped.
    texts.otherInterest = "\"0\"";
    texts.timeTaskChosen = false;
    // An empty target must stay empty and not fall back to the default of 100.
    texts.target = "";
    return Offer{"по датам", texts};
}
// Starts with a comma so that it can follow a tax rule in one list of members.
const std::string kIncomeTaxTexts =
    R"(, "depositStart": "12.2026", "keyRate": "16,5", "otherInterest": "1 000")";

} // namespace

TEST(ComparisonFile, RoundTripsEveryText)
{
    // With a horizon, and without one, which the file stores as null.
    for (std::optional<std::int32_t> horizon :
         {std::optional<std::int32_t>(36), std::optional<std::int32_t>()}) {
        Comparison comparison = sampleComparison();
        comparison.horizonMonths = horizon;
        const std::string bytes = writeComparisonFile(comparison);
        const ComparisonFileResult read = readComparisonFile(bytes);
        ASSERT_TRUE(read.comparison.has_value()) << read.error << "\n" << bytes;
        EXPECT_EQ(*read.comparison, comparison);
        EXPECT_FALSE(read.refusal.has_value());
        // The same bytes again show that reading neither drops nor tidies anything the writer puts
        // out.
        EXPECT_EQ(writeComparisonFile(*read.comparison), bytes);
    }
    // A comparison with no offers is a valid file, not a damaged one.
    const Comparison empty;
    EXPECT_EQ(readComparisonFile(writeComparisonFile(empty)).comparison, empty);

    // As many offers as the reader takes.
    Comparison full;
    // Exactly at the limit; the refusal test goes one past it, so the two together fix the
    // boundary.
    for (std::size_t i = 0; i < kMaxComparisonOffers; ++i)
        full.offers.push_back({std::to_string(i), MonthTexts{}});
    EXPECT_EQ(readComparisonFile(writeComparisonFile(full)).comparison, full);
}

TEST(ComparisonFile, ReadsAnyJsonSpellingOfTheSameFile)
{
    // Escapes of every kind, a byte order mark, members in another order, no blanks.
    const std::string bytes =
        "\xEF\xBB\xBF{\"offers\":[{\"task\":\"time\",\"capitalisation\":-1,\"name\":"
        "\"\\u0412\\u043a\\u043b\\u0430\\u0434 \\ud83d\\ude00 \\/ "
        "\\b\\f\\r\",\"separator\":\"\\u002e\","
        "\"deposit\":\"1e3\",\"topUp\":\"0\",\"rate\":\"10.5\",\"target\":\"100\",\"term\":\"12\","
        "\"tax\":\"35\",\"refinancingRate\":\"11\"}],\"horizonMonths\":1200,\"version\":1,"
        "\"format\":\"nakopus-comparison\"}";
    const ComparisonFileResult read = readComparisonFile(bytes);
    ASSERT_TRUE(read.comparison.has_value()) << read.error;
    ASSERT_EQ(read.comparison->offers.size(), 1u);
    const Offer &offer = read.comparison->offers[0];
    EXPECT_EQ(offer.name, "Вклад \xF0\x9F\x98\x80 / \b\f\r");
    const MonthTexts &texts = std::get<MonthTexts>(offer.terms);
    EXPECT_EQ(texts.separator, '.');
    EXPECT_EQ(texts.initialDeposit, "1e3");
    EXPECT_EQ(texts.interestRate, "10.5");
    EXPECT_EQ(texts.capitalisationIndex, -1);
    EXPECT_TRUE(texts.timeTaskChosen);
    // The longest horizon the reader takes; 1201 is refused as damaged below.
    EXPECT_EQ(read.comparison->horizonMonths, 1200);
}

// Sorts refusals by how far a file can be recognised. Without the format's name it is NotOurs,
// whatever else is wrong; with it, a higher version is Newer, a passed limit has a reason of its
// own, and the rest is Damaged.
TEST(ComparisonFile, RefusesWholeWhatIsNotOursDamagedNewerOrTooLarge)
{
    using R = ComparisonFileRefusal;
    const std::string good = writeComparisonFile(sampleComparison());
    std::string deep = fileWith(R"("horizonMonths": null, "offers": )");
    // Inserted before the closing brace. The 40 brackets are balanced, so the JSON is well formed
    // and depth is what this case puts to the test.
    deep.insert(deep.size() - 1, std::string(40, '[') + std::string(40, ']'));
    std::string many = fileWith(R"("horizonMonths": null, "offers": [)");
    // The <= makes one offer more than the limit. Each one is valid by itself, so only their
    // number is at fault.
    for (std::size_t i = 0; i <= kMaxComparisonOffers; ++i)
        many.insert(many.size() - 1, (i ? "," : "") + kOffer);
    many.insert(many.size() - 1, "]");
    // As many items as in the case above, but in a member the format does not have, beside an
    // empty offers list. The limit on offers must not be reported for some other list.
    std::string manyOthers = fileWith(R"("horizonMonths": null, "offers": [], "x": [)");
    for (std::size_t i = 0; i <= kMaxComparisonOffers; ++i)
        manyOthers.insert(manyOthers.size() - 1, i ? ",1" : "1");
    manyOthers.insert(manyOthers.size() - 1, "]");
    // One past the operations, or the rate steps, a dated offer may have.
    std::string operations, steps;
    // Objects joined by commas without brackets, because they take the place of the single object
    // inside the list that kDatedOffer already has.
    for (std::size_t i = 0; i <= kMaxComparisonOperations; ++i)
        operations += std::string(i ? ", " : "") + R"({"date": "2027-05-20", "amount": "1"})";
    for (std::size_t i = 0; i <= kMaxComparisonRateSteps; ++i)
        steps += std::string(i ? ", " : "") + R"({"date": "2027-03-16", "rate": "1"})";
    const std::string manyOperations =
        datedWith(R"({"date": "2027-05-20", "amount": "200000"})", operations);
    // Steps are one past their limit while the operations stay at one, so each of the two refusals
    // has a single cause.
    const std::string manySteps = datedWith(R"({"date": "2027-03-16", "rate": "15"})", steps);
    struct Case {
        const char *name;
        std::string bytes;
        R refusal;
    };
    // The search for n", finds the end of the format's name, and adding 1 keeps the n but drops
    // the quote: a name cut there still counts as ours, while a longer name cut at a line's end
    // does not. Taking two characters off a good file removes its final line end and the brace
    // before it. Blanks past the size limit are NotOurs, since no name is found in them; the same
    // excess after a good file is TooLarge.
    const Case cases[] = {
        {"empty", "", R::NotOurs},
        {"plain text", "Сравнение вкладов", R::NotOurs},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0", 10), R::NotOurs},
        {"an array", "[]", R::NotOurs},
        {"an empty object", "{}", R::NotOurs},
        {"another format", R"({"format": "other", "version": 1})", R::NotOurs},
        {"our name alone", R"("nakopus-comparison")", R::NotOurs},
        {"too large", std::string(kMaxComparisonFileBytes + 1, ' '), R::NotOurs},
        // Ours, past a limit: which one it is, not "damaged".
        {"ours and too large", good + std::string(kMaxComparisonFileBytes, ' '), R::TooLarge},
        {"ours, too large and cut",
         good.substr(0, good.size() / 2) + std::string(kMaxComparisonFileBytes, 'x'), R::TooLarge},
        {"a name past 128 KiB",
         fileWith(R"("horizonMonths": null, "offers": [)" +
                  std::string(kOffer).replace(
                      kOffer.find("\"a\""), 3,
                      '"' + std::string(kMaxComparisonStringBytes + 1, 'a') + '"') +
                  "]"),
         R::TextTooLong},
        {"cut short", good.substr(0, good.size() / 2), R::Damaged},
        {"cut before the last brace", good.substr(0, good.size() - 2), R::Damaged},
        {"trailing bytes", good + "x", R::Damaged},
        {"a NUL and bytes after the value", good + std::string(1, '\0') + "{}", R::Damaged},
        {"cut before the format's closing quote", good.substr(0, good.find("n\",") + 1),
         R::Damaged},
        {"the format's closing quote lost at a line's end",
         good.substr(0, good.find("n\",") + 1) + "\n  \"version\": 1\n}", R::Damaged},
        {"the same with a carriage return",
         good.substr(0, good.find("n\",") + 1) + "\r\n  \"version\": 1\r\n}", R::Damaged},
        {"another name cut at a line's end", "{\"format\": \"nakopus-comparisons\n}", R::NotOurs},
        {"no offers", fileWith(R"("horizonMonths": null)"), R::Damaged},
        {"no version", R"({"format": "nakopus-comparison", "horizonMonths": null, "offers": []})",
         R::Damaged},
        {"version as text", R"({"format": "nakopus-comparison", "version": "1"})", R::Damaged},
        {"version 0", R"({"format": "nakopus-comparison", "version": 0})", R::Damaged},
        {"version 1.5", R"({"format": "nakopus-comparison", "version": 1.5})", R::Damaged},
        {"an unknown member", fileWith(R"("horizonMonths": null, "offers": [], "x": 1)"),
         R::Damaged},
        {"a member twice", fileWith(R"("horizonMonths": null, "offers": [], "offers": [])"),
         R::Damaged},
        {"horizon 0", fileWith(R"("horizonMonths": 0, "offers": [])"), R::Damaged},
        {"horizon past 1200", fileWith(R"("horizonMonths": 1201, "offers": [])"), R::Damaged},
        {"horizon as text", fileWith(R"("horizonMonths": "36", "offers": [])"), R::Damaged},
        {"a trailing comma", fileWith(R"("horizonMonths": null, "offers": [],)"), R::Damaged},
        {"nesting too deep", deep, R::Damaged},
        {"too many offers", many, R::TooManyOffers},
        {"as many items in a list of no offers", manyOthers, R::Damaged},
        {"an offer short of a member",
         fileWith(R"("horizonMonths": null, "offers": [{"name": "a"}])"), R::Damaged},
        {"capitalisation 5",
         fileWith(R"("horizonMonths": null, "offers": [)" +
                  std::string(kOffer).replace(kOffer.find("1,"), 1, "5") + "]"),
         R::Damaged},
        {"another task",
         fileWith(R"("horizonMonths": null, "offers": [)" +
                  std::string(kOffer).replace(kOffer.find("size"), 4, "both") + "]"),
         R::Damaged},
        {"a separator of two characters",
         fileWith(R"("horizonMonths": null, "offers": [)" +
                  std::string(kOffer).replace(kOffer.find("\",\""), 3, "\",,\"") + "]"),
         R::Damaged},
        {"a text as a number",
         fileWith(R"("horizonMonths": null, "offers": [)" +
                  std::string(kOffer).replace(kOffer.find("\"50000\""), 7, "50000") + "]"),
         R::Damaged},
        {"a byte that breaks UTF-8",
         fileWith(R"("horizonMonths": null, "offers": [)" +
                  std::string(kOffer).replace(kOffer.find("\"a\""), 3, "\"\xC0\xAF\"") + "]"),
         R::Damaged},
        {"a surrogate alone",
         fileWith(R"("horizonMonths": null, "offers": [)" +
                  std::string(kOffer).replace(kOffer.find("\"a\""), 3, "\"\\ud800\"") + "]"),
         R::Damaged},
        {"a raw line end in a text",
         fileWith(R"("horizonMonths": null, "offers": [)" +
                  std::string(kOffer).replace(kOffer.find("\"a\""), 3, "\"a\nb\"") + "]"),
         R::Damaged},
        {"version 5", R"({"format": "nakopus-comparison", "version": 5, "offers": [], "more": {}})",
         R::Newer},
        {"a dated offer in version 2", version2With(kDatedOffer), R::Damaged},
        {"another model", version3With(datedWith(R"("dated")", R"("months")")), R::Damaged},
        {"a month-model offer named so",
         version3With(withMembers(kRefinancingRule + R"(, "model": "months")")), R::Damaged},
        {"a month-model offer without its tax rule", version3With(kOffer), R::Damaged},
        {"a dated offer short of a text", version3With(datedWith(R"(, "target": "100")", "")),
         R::Damaged},
        {"a dated offer with a tax rule",
         version3With(datedWith(R"("task")", R"("taxRule": "refinancing", "task")")), R::Damaged},
        {"a dated offer with a member twice",
         version3With(datedWith(R"("task")", R"("rate": "16", "task")")), R::Damaged},
        {"a term in weeks", version3With(datedWith(R"("months")", R"("weeks")")), R::Damaged},
        {"a credit day by name", version3With(datedWith(R"("month-end")", R"("monday")")),
         R::Damaged},
        {"interest in cash", version3With(datedWith(R"("card")", R"("cash")")), R::Damaged},
        {"a year of 360 days", version3With(datedWith(R"("actual")", R"("360")")), R::Damaged},
        {"no capitalisation chosen",
         version3With(datedWith(R"("capitalisation": 1)", R"("capitalisation": -1)")), R::Damaged},
        {"capitalisation 5",
         version3With(datedWith(R"("capitalisation": 1)", R"("capitalisation": 5)")), R::Damaged},
        {"a text as a number", version3With(datedWith(R"("1000000")", "1000000")), R::Damaged},
        {"an opening as a number", version3With(datedWith(R"("2026-12-16")", "20261216")),
         R::Damaged},
        {"operations as an object",
         version3With(datedWith(R"([{"date": "2027-05-20", "amount": "200000"}])",
                                R"({"date": "2027-05-20", "amount": "200000"})")),
         R::Damaged},
        {"an operation as text",
         version3With(datedWith(R"({"date": "2027-05-20", "amount": "200000"})", R"("200000")")),
         R::Damaged},
        {"an operation without its amount", version3With(datedWith(R"(, "amount": "200000")", "")),
         R::Damaged},
        {"an operation with a rate",
         version3With(datedWith(R"("amount": "200000")", R"("rate": "200000")")), R::Damaged},
        {"an operation with another member",
         version3With(datedWith(R"("amount": "200000")", R"("amount": "200000", "note": "")")),
         R::Damaged},
        {"an operation's amount as a number",
         version3With(datedWith(R"("amount": "200000")", R"("amount": 200000)")), R::Damaged},
        {"a rate step with an amount",
         version3With(datedWith(R"("rate": "15")", R"("amount": "15")")), R::Damaged},
        {"a rate step's date twice",
         version3With(datedWith(R"("rate": "15")", R"("date": "2027-03-17")")), R::Damaged},
        {"too many operations", version3With(manyOperations), R::TooManyOperations},
        {"too many rate steps", version3With(manySteps), R::TooManyRateSteps},
        // Version 4's members and values are not version 3's.
        {"an account in version 3",
         version3With(datedWith(R"("task")", R"("kind": "account", "task")")), R::Damaged},
        {"crediting on the 1st in version 3",
         version3With(datedWith(R"("month-end")", R"("next-month-first")")), R::Damaged},
        {"a top-up day in version 3",
         version3With(datedWith(R"("task")", R"("topUpDay": "5", "task")")), R::Damaged},
        {"another kind", version4With(datedWith(R"("task")", R"("kind": "bond", "task")")),
         R::Damaged},
        {"a balance rate without its rate",
         version4With(datedWith(R"("task")", R"("balanceRates": [{"amount": "1"}], "task")")),
         R::Damaged},
        {"an early rate of a rate and a share",
         version4With(datedWith(
             R"("task")", R"("earlyRates": [{"day": "1", "rate": "1", "share": "60"}], "task")")),
         R::Damaged},
        {"an early rate a year that ends in %",
         version4With(
             datedWith(R"("task")", R"("earlyRates": [{"day": "1", "rate": "1%"}], "task")")),
         R::Damaged},
        {"a top-up day as a number",
         version4With(datedWith(R"("task")", R"("topUpDay": 5, "task")")), R::Damaged},
        {"a version past any number", R"({"format": "nakopus-comparison", "version": 1e400})",
         R::Damaged},
        {"a tax rule in version 1",
         fileWith(R"("horizonMonths": null, "offers": [)" +
                  withMembers(R"("taxRule": "refinancing")") + "]"),
         R::Damaged},
        {"no tax rule in version 2", version2With(kOffer), R::Damaged},
        {"another tax rule", version2With(withMembers(R"("taxRule": "flat")")), R::Damaged},
        {"the income-tax rule without its texts",
         version2With(withMembers(R"("taxRule": "income-tax")")), R::Damaged},
        {"the income-tax rule short of a text",
         version2With(
             withMembers(R"("taxRule": "income-tax", "depositStart": "01.2027", "keyRate": "16")")),
         R::Damaged},
        {"the refinancing rule with the income-tax texts",
         version2With(withMembers(kRefinancingRule + kIncomeTaxTexts)), R::Damaged},
        {"a key rate as a number",
         version2With(
             withMembers(R"("taxRule": "income-tax", "depositStart": "01.2027", "keyRate": 16,
                                     "otherInterest": "0")")),
         R::Damaged},
    };
    // The first message seen for each refusal, against which the later ones with that refusal are
    // held.
    std::map<R, std::string> messages;
    for (const Case &c : cases) {
        const ComparisonFileResult read = readComparisonFile(c.bytes);
        EXPECT_FALSE(read.comparison.has_value()) << c.name;
        // Ends the test here if there is no refusal, since it is dereferenced next.
        ASSERT_TRUE(read.refusal.has_value()) << c.name;
        EXPECT_EQ(*read.refusal, c.refusal) << c.name;
        // Creates an empty entry the first time a refusal turns up. An error may not be empty, so
        // an empty entry means that none was stored yet.
        std::string &message = messages[c.refusal];
        EXPECT_FALSE(read.error.empty()) << c.name;
        if (message.empty())
            message = read.error;
        EXPECT_EQ(read.error, message) << c.name;
    }
    // Each reason has a message of its own; one past a limit names it.
    std::set<std::string> distinct;
    // The set drops repeats, so it is as large as the map only if no two refusals share a message.
    for (const auto &[refusal, message] : messages)
        distinct.insert(message);
    EXPECT_EQ(distinct.size(), messages.size());
    // The index operator adds an empty message for a refusal that no case produced, so such a gap
    // fails the comparison here. It would also change the map's size, which is why the sizes are
    // compared first. The wording holds the limit's number and has to change with it.
    EXPECT_EQ(messages[R::TooLarge], "слишком большой (больше 32 МиБ)");
    EXPECT_EQ(messages[R::TooManyOperations],
              "слишком большой (больше 1 000 операций у одного вклада)");
}

TEST(ComparisonFile, OpensTheFilesOfTheFirstVersionAndSavesThemToTheSameBytes)
{
    // Written by the first version's writer: every kind of text (escapes, a NUL, a character
    // past U+FFFF, the marks that stood for bytes that broke UTF-8), no offers, the longest
    // horizon, and the console tool's sample.
    for (const char *name : {"every-text.nakopus", "empty.nakopus", "longest-horizon.nakopus",
                             "three-offers.nakopus"}) {
        // The macro gives the directory of the stored files. Binary mode keeps line ends as they
        // are on disk; a translated one would spoil the comparison of bytes.
        std::ifstream in(std::string(NAKOPUS_WRITTEN_FILES) + "/" + name, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        // A file that is missing or cannot be opened reads as no bytes; stopping here names it
        // instead of blaming the reader.
        ASSERT_FALSE(bytes.empty()) << name;
        const ComparisonFileResult read = readComparisonFile(bytes);
        ASSERT_TRUE(read.comparison.has_value()) << name << ": " << read.error;
        // Any change in the writer's member order, indentation or escaping for version 1 fails
        // here, even if reader and writer still agree with each other.
        EXPECT_EQ(writeComparisonFile(*read.comparison), bytes) << name;
    }
}

// One offer under the income-tax rule lifts the whole file to version 2, and then the other offer
// names its rule as well, since a version 2 offer without one is refused.
TEST(ComparisonFile, Version2KeepsEachOffersTaxRuleAndTheIncomeTaxRulesTexts)
{
    Comparison comparison;
    comparison.horizonMonths = 12;
    MonthTexts incomeTax;
    incomeTax.taxRule = TaxRule::IncomeTax;
    incomeTax.depositStart = "12.2026";
    incomeTax.keyRate = "16,5";
    // The blank inside the number is part of the typed text and appears unchanged in the file.
    incomeTax.otherInterest = "1 000";
    comparison.offers.push_back({"НДФЛ", incomeTax});
    comparison.offers.push_back({"Ставка рефинансирования", MonthTexts{}});
    const std::string bytes = writeComparisonFile(comparison);
    // Spelt out in full, so the order of members, two-blank indentation and final line end are
    // fixed along with the values. The three income-tax texts appear only in the offer under that
    // rule.
    EXPECT_EQ(bytes, R"({
  "format": "nakopus-comparison",
  "version": 2,
  "horizonMonths": 12,
  "offers": [
    {
      "name": "НДФЛ",
      "separator": ",",
      "deposit": "50000",
      "topUp": "0",
      "rate": "10",
      "target": "100",
      "term": "12",
      "tax": "35",
      "refinancingRate": "11",
      "capitalisation": -1,
      "task": "time",
      "taxRule": "income-tax",
      "depositStart": "12.2026",
      "keyRate": "16,5",
      "otherInterest": "1 000"
    },
    {
      "name": "Ставка рефинансирования",
      "separator": ",",
      "deposit": "50000",
      "topUp": "0",
      "rate": "10",
      "target": "100",
      "term": "12",
      "tax": "35",
      "refinancingRate": "11",
      "capitalisation": -1,
      "task": "time",
      "taxRule": "refinancing"
    }
  ]
}
)");
    const ComparisonFileResult read = readComparisonFile(bytes);
    ASSERT_TRUE(read.comparison.has_value()) << read.error;
    EXPECT_EQ(*read.comparison, comparison);
    EXPECT_EQ(writeComparisonFile(*read.comparison), bytes);
}

TEST(ComparisonFile, UnderTheRefinancingRuleAloneTheFileStaysVersion1)
{
    // The income-tax rule's texts of an offer under the other rule tell nothing, and are not
    // kept: the offer reads back with the texts a new one has.
    Comparison comparison;
    // Keeps the default refinancing rule, although two texts of the other rule are filled in.
    MonthTexts typed;
    typed.depositStart = "03.2026";
    typed.keyRate = "21";
    comparison.offers.push_back({"a", typed});
    const std::string bytes = writeComparisonFile(comparison);
    // The comma belongs to the search: without it a number that merely starts with 1 would match
    // too.
    EXPECT_NE(bytes.find("\"version\": 1,"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("taxRule"), std::string::npos) << bytes;
    const ComparisonFileResult read = readComparisonFile(bytes);
    ASSERT_TRUE(read.comparison.has_value()) << read.error;
    // Compared with a new offer and not with the typed one: this is the one loss in writing that
    // the tests expect.
    EXPECT_EQ(read.comparison->offers.at(0), (Offer{"a", MonthTexts{}}));

    // A version 1 file's offers are under the refinancing rule, as are those of a version 2
    // file that says so.
    const ComparisonFileResult version1 =
        readComparisonFile(fileWith(R"("horizonMonths": null, "offers": [)" + kOffer + "]"));
    const ComparisonFileResult version2 =
        readComparisonFile(version2With(withMembers(kRefinancingRule)));
    ASSERT_TRUE(version1.comparison.has_value()) << version1.error;
    ASSERT_TRUE(version2.comparison.has_value()) << version2.error;
    EXPECT_EQ(std::get<MonthTexts>(version1.comparison->offers.at(0).terms).taxRule,
              TaxRule::Refinancing);
    // The whole comparisons are equal, so stating the rule in version 2 means the same as leaving
    // it out in version 1.
    EXPECT_EQ(*version2.comparison, *version1.comparison);
}

// A single dated offer lifts the file to version 3. The month-model offer beside it has no model
// member, and its absence is what tells the two apart; it still names its tax rule.
TEST(ComparisonFile, Version3KeepsEveryTextOfADatedOffer)
{
    Comparison comparison;
    comparison.offers.push_back(datedOffer());
    comparison.offers.push_back({"Ставка рефинансирования", MonthTexts{}});
    const std::string bytes = writeComparisonFile(comparison);
    // Capitalisation is stored as the number 3 for half-yearly, while the other choices are words:
    // month-end, card, size. The day basis is the text 365, not a number. Operations stand in the
    // order typed, the later date first.
    EXPECT_EQ(bytes, R"({
  "format": "nakopus-comparison",
  "version": 3,
  "horizonMonths": null,
  "offers": [
    {
      "name": "по датам",
      "model": "dated",
      "separator": ",",
      "opening": "2026-12-16",
      "term": "400",
      "termUnit": "days",
      "deposit": "1000000,5",
      "topUp": " 1 000 ",
      "rate": "16,25",
      "minimumBalance": "100000",
      "capitalisation": 3,
      "creditDay": "month-end",
      "interestTo": "card",
      "dayBasis": "365",
      "operations": [
        {
          "date": "2027-09-01",
          "amount": "-300000"
        },
        {
          "date": "2027-05-20",
          "amount": "200000"
        }
      ],
      "rateSteps": [
        {
          "date": "2027-03-16",
          "rate": "15,5"
        }
      ],
      "keyRate": "21",
      "otherInterest": "\"0\"",
      "task": "size",
      "target": ""
    },
    {
      "name": "Ставка рефинансирования",
      "separator": ",",
      "deposit": "50000",
      "topUp": "0",
      "rate": "10",
      "target": "100",
      "term": "12",
      "tax": "35",
      "refinancingRate": "11",
      "capitalisation": -1,
      "task": "time",
      "taxRule": "refinancing"
    }
  ]
}
)");
    const ComparisonFileResult read = readComparisonFile(bytes);
    ASSERT_TRUE(read.comparison.has_value()) << read.error;
    EXPECT_EQ(*read.comparison, comparison);
    EXPECT_EQ(writeComparisonFile(*read.comparison), bytes);
}

TEST(ComparisonFile, DatedOffersRoundTripWithEveryChoice)
{
    // Each choice's other value, the defaults with no operations or rate steps, the most of
    // both, and a separator of its own.
    std::vector<DatedTexts> variants(6, std::get<DatedTexts>(datedOffer().terms));
    // The sample has none of the defaults among its choices, so a plain default offer is tried as
    // well, with both lists empty.
    variants[0] = DatedTexts{};
    // From here to the task, each choice with two values in version 3 is switched to the one the
    // sample does not use.
    variants[1].termUnit = TermUnit::Months;
    variants[1].creditDay = CreditDay::Opening;
    variants[1].interestTo = InterestTo::Deposit;
    variants[1].basis = DayBasis::Actual;
    variants[1].timeTaskChosen = true;
    // Exactly the most allowed of each list, against the one more that is refused above. Equal
    // entries are not merged.
    variants[2].operations.assign(kMaxComparisonOperations, {"2027-05-20", "1"});
    variants[2].rateSteps.assign(kMaxComparisonRateSteps, {"2027-03-16", "1"});
    variants[3].separator = '.';
    variants[3].capitalisation = Capitalisation::None;
    variants[4].capitalisation = Capitalisation::Yearly;
    // The reader stores the opening as text and does not ask whether it is a date, so a half-typed
    // offer can be saved and opened again.
    variants[5].opening = "not a date";
    for (std::size_t i = 0; i < variants.size(); ++i) {
        Comparison comparison;
        comparison.horizonMonths = 36;
        comparison.offers.push_back({"variant " + std::to_string(i), variants[i]});
        const std::string bytes = writeComparisonFile(comparison);
        const ComparisonFileResult read = readComparisonFile(bytes);
        ASSERT_TRUE(read.comparison.has_value()) << i << ": " << read.error;
        EXPECT_EQ(*read.comparison, comparison) << i;
        EXPECT_EQ(writeComparisonFile(*read.comparison), bytes) << i;
    }

    // Any spelling: members in another order, beside a month-model offer of version 3.
    const ComparisonFileResult spelt = readComparisonFile(version3With(
        datedWith(R"("name": "d", "model": "dated")", R"("model": "dated", "name": "d")") + ", " +
        withMembers(kRefinancingRule)));
    // Stops here on a refusal; the number of offers is checked next, before either is indexed.
    ASSERT_TRUE(spelt.comparison.has_value()) << spelt.error;
    ASSERT_EQ(spelt.comparison->offers.size(), 2u);
    // Gives null if the offer was read under the other model, so the check below comes before any
    // use of the pointer.
    const auto *dated = std::get_if<DatedTexts>(&spelt.comparison->offers[0].terms);
    ASSERT_NE(dated, nullptr);
    EXPECT_EQ(dated->operations, (std::vector<OperationText>{{"2027-05-20", "200000"}}));
    EXPECT_EQ(dated->rateSteps, (std::vector<RateStepText>{{"2027-03-16", "15"}}));
    EXPECT_EQ(dated->creditDay, CreditDay::MonthEnd);
    EXPECT_EQ(dated->interestTo, InterestTo::Card);
    // The number 1 in the file.
    EXPECT_EQ(dated->capitalisation, Capitalisation::Monthly);
    EXPECT_FALSE(dated->timeTaskChosen);
    // Read as a month-model offer because it names no model.
    EXPECT_TRUE(std::holds_alternative<MonthTexts>(spelt.comparison->offers[1].terms));
}

TEST(ComparisonFile, OpensTheFilesOfVersion3AndSavesThemToTheSameBytes)
{
    // Holds two dated offers and one of the month model. If it cannot be opened the bytes are
    // empty, which the reader refuses, so the test fails at the assertion on the comparison.
    std::ifstream in(std::string(NAKOPUS_WRITTEN_FILES) + "/dated-and-months.nakopus",
                     std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const ComparisonFileResult read = readComparisonFile(bytes);
    ASSERT_TRUE(read.comparison.has_value()) << read.error;
    // Holds the writer to version 3's layout: offers that use nothing of version 4 must not be
    // saved as version 4.
    EXPECT_EQ(writeComparisonFile(*read.comparison), bytes);
    // The indexes 0 to 2 below depend on this count.
    ASSERT_EQ(read.comparison->offers.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<DatedTexts>(read.comparison->offers[0].terms));
    EXPECT_TRUE(std::holds_alternative<DatedTexts>(read.comparison->offers[1].terms));
    EXPECT_TRUE(std::holds_alternative<MonthTexts>(read.comparison->offers[2].terms));
}

// A version 4 member is written only where its value differs from the default, so the account has
// no earlyClosing and the early closing has no kind.
TEST(ComparisonFile, Version4KeepsAnAccountsAndAnEarlyClosingsTextsWhereTheyAreSet)
{
    DatedTexts account;
    account.kind = DepositKind::SavingsAccount;
    account.opening = "2026-12-19";
    account.closing = "2027-04-15";
    account.partialPeriod = PartialPeriod::Forfeited;
    account.topUpDay = "5";
    account.capitalisation = Capitalisation::Monthly;
    // A new value of a choice that version 3 already has, so it adds no member but still needs
    // version 4.
    account.creditDay = CreditDay::NextMonthFirst;
    account.accrual = Accrual::MinimumBalance;
    // The amounts keep their blanks or lack of them, and the order given.
    account.balanceRates = {{"1 500 000", "10"}, {"10000000", "0,01"}};
    account.balanceReading = BalanceReading::Whole;
    DatedTexts early;
    early.opening = "2026-12-19";
    early.earlyClosing = "2027-03-29";
    // An early rate that ends in % is a share, any other is a rate a year. The file keeps the two
    // under different names and drops the sign: " 66,67 %" is written as a share of " 66,67 ",
    // blanks and all, and the sign is put back on reading. That is why a rate ending in % is
    // refused above: it would turn into a share. The days are out of order so that sorting would
    // show.
    early.earlyRates = {{"1", "0,01"}, {"181", "60%"}, {"91", " 66,67 %"}};
    Comparison comparison;
    comparison.offers = {{"счёт", account}, {"досрочно", early}};
    const std::string bytes = writeComparisonFile(comparison);
    // The members of version 4 stand between rateSteps and keyRate, and the rest of the layout is
    // that of version 3.
    EXPECT_EQ(bytes, R"({
  "format": "nakopus-comparison",
  "version": 4,
  "horizonMonths": null,
  "offers": [
    {
      "name": "счёт",
      "model": "dated",
      "separator": ",",
      "opening": "2026-12-19",
      "term": "12",
      "termUnit": "months",
      "deposit": "50000",
      "topUp": "0",
      "rate": "10",
      "minimumBalance": "0",
      "capitalisation": 1,
      "creditDay": "next-month-first",
      "interestTo": "deposit",
      "dayBasis": "actual",
      "operations": [],
      "rateSteps": [],
      "kind": "account",
      "closing": "2027-04-15",
      "partialPeriod": "forfeited",
      "accrual": "minimum",
      "balanceRates": [
        {
          "amount": "1 500 000",
          "rate": "10"
        },
        {
          "amount": "10000000",
          "rate": "0,01"
        }
      ],
      "balanceReading": "whole",
      "topUpDay": "5",
      "keyRate": "16",
      "otherInterest": "0",
      "task": "time",
      "target": "100"
    },
    {
      "name": "досрочно",
      "model": "dated",
      "separator": ",",
      "opening": "2026-12-19",
      "term": "12",
      "termUnit": "months",
      "deposit": "50000",
      "topUp": "0",
      "rate": "10",
      "minimumBalance": "0",
      "capitalisation": 0,
      "creditDay": "opening",
      "interestTo": "deposit",
      "dayBasis": "actual",
      "operations": [],
      "rateSteps": [],
      "earlyClosing": "2027-03-29",
      "earlyRates": [
        {
          "day": "1",
          "rate": "0,01"
        },
        {
          "day": "181",
          "share": "60"
        },
        {
          "day": "91",
          "share": " 66,67 "
        }
      ],
      "keyRate": "16",
      "otherInterest": "0",
      "task": "time",
      "target": "100"
    }
  ]
}
)");
    const ComparisonFileResult read = readComparisonFile(bytes);
    ASSERT_TRUE(read.comparison.has_value()) << read.error;
    // Equality here also covers the signs put back on the two shares.
    EXPECT_EQ(*read.comparison, comparison);
    EXPECT_EQ(writeComparisonFile(*read.comparison), bytes);

    // Each of version 4's texts and choices alone makes the file version 4; none, version 3.
    const auto version = [](const DatedTexts &texts) {
        // Skips the 11 characters of the member's name, colon and blank and takes one digit, which
        // is enough for versions up to 9.
        const std::string written = writeComparisonFile(Comparison{{{"", texts}}, std::nullopt});
        return written.substr(written.find("\"version\": ") + 11, 1);
    };
    // The baseline: without it, a writer that gave version 4 to every dated offer would pass the
    // loop below.
    EXPECT_EQ(version(DatedTexts{}), "3");
    // One default offer per text or choice, each with a single change, so a field the writer
    // forgets to look at shows up by its index. A new version 4 field needs an entry here and a
    // larger count.
    std::vector<DatedTexts> each(9);
    each[0].kind = DepositKind::SavingsAccount;
    each[1].closing = "2027-01-01";
    each[2].partialPeriod = PartialPeriod::Forfeited;
    each[3].accrual = Accrual::MinimumBalance;
    each[4].balanceRates = {{"1", "1"}};
    each[5].balanceReading = BalanceReading::Whole;
    each[6].topUpDay = "31";
    each[7].earlyClosing = "2027-01-01";
    each[8].creditDay = CreditDay::NextMonthFirst;
    for (std::size_t i = 0; i < each.size(); ++i) {
        EXPECT_EQ(version(each[i]), "4") << i;
        // Each is also read back alone, so the reader may not require one of these members to come
        // with another, such as a closing date only with an account.
        const Comparison alone{{{"", each[i]}}, std::nullopt};
        const ComparisonFileResult again = readComparisonFile(writeComparisonFile(alone));
        ASSERT_TRUE(again.comparison.has_value()) << i << ": " << again.error;
        EXPECT_EQ(*again.comparison, alone) << i;
    }
}
