#include "compare/comparisonfile.h"

#include "compare/datedofferfile.h"

#include "calc/tasks.h"
#include "report/datedfields.h"
#include "report/monthfields.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <variant>
#include <vector>

namespace
{

using Json = FileJson;

// The most items an array of an offer holds: its operations or its rate steps, and its rows of
// rates by balance or early rates, which are fewer.
constexpr std::size_t kMaxOfferListItems =
    std::max(kMaxComparisonOperations, kMaxComparisonRateSteps);
// Rows of rates by balance and early rates that a dated offer's values are counted for: far
// more than a deposit has (three rows by balance, a handful of early rates).
constexpr std::size_t kCountedOtherRows = 100;
// The root's four members, and each offer's object with at most its twenty-nine members and, a
// dated deposit's, three values for each operation, rate step and other row, with room to spare.
constexpr std::size_t kMaxValues =
    kMaxComparisonOffers *
        (36 + 3 * (kMaxComparisonOperations + kMaxComparisonRateSteps + kCountedOtherRows)) +
    64;

// Takes the parser's events into a document, refusing at once what no file of ours has: a
// value past the nesting, count or string limits, an array longer than the offers may be, a
// member twice. On a refusal or a syntax error the values read so far stay in place, so the
// caller can still tell whose file it was, and a file of ours past a limit the saver can
// reach (offers, operations, rate steps, a text's length) says which.
class LimitedDocument : public nlohmann::json_sax<Json>
{
public:
    // The text being parsed, for a look at where an error stopped it.
    explicit LimitedDocument(std::string_view text) : m_text(text) {}

    const Json &root() const { return m_root; }
    const std::optional<ComparisonFileRefusal> &limitPassed() const { return m_limitPassed; }

    bool null() override { return add(Json()); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t &text) override
    {
        return withinTextLimit(text) && add(value);
    }
    bool string(string_t &text) override { return withinTextLimit(text) && add(std::move(text)); }
    bool binary(binary_t &) override { return false; } // JSON text has none
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }

    bool key(string_t &name) override
    {
        Json &object = *m_open.back();
        if (!withinTextLimit(name) || object.contains(name))
            return false;
        // The lists whose length the saver makes: the root's offers, an offer's operations and
        // rate steps.
        m_memberList =
            m_open.size() == 1 && name == "offers"       ? ComparisonFileRefusal::TooManyOffers
            : m_open.size() == 3 && name == "operations" ? ComparisonFileRefusal::TooManyOperations
            : m_open.size() == 3 && name == "rateSteps"  ? ComparisonFileRefusal::TooManyRateSteps
                                                         : std::optional<ComparisonFileRefusal>();
        m_member = &object[std::move(name)];
        return true;
    }

    bool parse_error(std::size_t position, const std::string &,
                     const nlohmann::detail::exception &) override
    {
        // A file cut short right after its format's name, or that lost the name's closing
        // quote before the line's end, still names it. The parser has read the byte it stopped
        // at, the line's end, or run past the last byte.
        std::string_view read = m_text.substr(0, std::min(position, m_text.size()));
        if (position <= m_text.size() && (read.ends_with('\n') || read.ends_with('\r')))
            read.remove_suffix(1);
        const std::string name = std::string("\"") + kComparisonFileFormat;
        if (m_open.size() == 1 && m_member && m_member == member(m_root, "format") &&
            m_member->is_null() && read.ends_with(name))
            *m_member = kComparisonFileFormat;
        return false;
    }

private:
    bool withinTextLimit(const string_t &text)
    {
        if (text.size() <= kMaxComparisonStringBytes)
            return true;
        m_limitPassed = ComparisonFileRefusal::TextTooLong;
        return false;
    }

    bool add(Json &&value)
    {
        // Each value costs far more memory than the byte it may take: their number is held
        // to what a file of ours can have, not only the file's size.
        if (m_open.size() >= std::size_t(kMaxComparisonFileDepth) || ++m_values > kMaxValues)
            return false;
        if (m_open.empty()) {
            m_root = std::move(value);
            m_last = &m_root;
        } else if (m_open.back()->is_object()) {
            *m_member = std::move(value);
            m_last = m_member;
        } else {
            // An array in the root is the offers; those deeper, an offer's lists.
            const std::size_t items =
                m_open.size() <= 2 ? kMaxComparisonOffers : kMaxOfferListItems;
            if (m_open.back()->size() >= items) {
                m_limitPassed = m_lists.back();
                return false;
            }
            m_open.back()->push_back(std::move(value));
            m_last = &m_open.back()->back();
        }
        return true;
    }

    // A container's place stays put while it is open: only the innermost one grows.
    bool open(Json &&container)
    {
        const bool memberList =
            container.is_array() && !m_open.empty() && m_open.back()->is_object();
        if (!add(std::move(container)))
            return false;
        m_lists.push_back(memberList ? m_memberList : std::nullopt);
        m_open.push_back(m_last);
        return true;
    }

    bool close()
    {
        m_open.pop_back();
        m_lists.pop_back();
        return true;
    }

    std::string_view m_text;
    Json m_root;
    std::vector<Json *> m_open; // the containers being read, the innermost last
    Json *m_member = nullptr;   // the member whose name was read last
    Json *m_last = nullptr;     // the value added last
    std::size_t m_values = 0;
    // For each open container, the refusal its growing past its limit means: one of the
    // saver's lists, or none (ours, but broken).
    std::vector<std::optional<ComparisonFileRefusal>> m_lists;
    std::optional<ComparisonFileRefusal> m_memberList; // what the member named last would be
    std::optional<ComparisonFileRefusal> m_limitPassed;
};

bool isOurs(const Json &root)
{
    if (!root.is_object())
        return false;
    const Json *format = member(root, "format");
    return format && format->is_string() &&
           format->get_ref<const std::string &>() == kComparisonFileFormat;
}

// A month-model offer's texts that are written as members of their own (each under its member
// of report/monthfields.h), in the order they are written.
constexpr std::array<MonthField, 7> kTextMembers = {
    MonthField::InitialDeposit,  MonthField::MonthlyTopUp, MonthField::InterestRate,
    MonthField::TargetSavings,   MonthField::TermMonths,   MonthField::TaxRate,
    MonthField::RefinancingRate,
};
// The income-tax rule's inputs, which version 2 writes after "taxRule" for an offer under
// that rule only: under the refinancing rule they tell nothing.
constexpr std::array<MonthField, 3> kIncomeTaxMembers = {
    MonthField::DepositStart,
    MonthField::KeyRate,
    MonthField::OtherInterest,
};
// The name, the separator, the texts, the capitalisation and the task.
constexpr std::size_t kVersion1OfferMembers = kTextMembers.size() + 4;

template <std::size_t N>
bool readTexts(const Json &object, const std::array<MonthField, N> &fields, MonthTexts &texts)
{
    for (const MonthField field : fields) {
        const MonthFieldText &row = monthFieldText(field);
        const std::string *value = textMember(object, row.fileMember);
        if (!value)
            return false;
        texts.*row.text = *value;
    }
    return true;
}

// The dated offer's texts that are not its deposit's (compare/datedofferfile.h): the saver's
// circumstances and the time task's target.
constexpr std::array<DatedField, 3> kDatedOfferTexts = {
    DatedField::KeyRate, DatedField::OtherInterest, DatedField::Target};

// A dated deposit's offer, which version 3 marks with "model": "dated"; none when anything is
// amiss.
std::optional<Offer> readDatedOffer(const Json &object, std::int64_t version)
{
    const std::string *name = textMember(object, "name");
    const std::string *task = textMember(object, "task");
    DatedTexts texts;
    const std::optional<std::size_t> deposit = readDatedMembers(object, version, texts);
    if (!deposit || !name || !task || (*task != "time" && *task != "size"))
        return std::nullopt;
    for (const DatedField field : kDatedOfferTexts) {
        const DatedFieldText &row = *datedFieldText(field);
        const std::string *text = textMember(object, row.fileMember);
        if (!text)
            return std::nullopt;
        texts.*row.text = *text;
    }
    // Names are never repeated: with every member it must have there (the name, the model and
    // the task besides), it has no other.
    if (object.size() != *deposit + kDatedOfferTexts.size() + 3)
        return std::nullopt;
    texts.timeTaskChosen = *task == "time";
    return Offer{*name, std::move(texts)};
}

// An offer as a file of the version keeps it; none when anything is amiss.
std::optional<Offer> readOffer(const Json &object, std::int64_t version)
{
    if (!object.is_object())
        return std::nullopt;
    if (const std::string *model = textMember(object, "model"); model && version >= 3)
        return *model == "dated" ? readDatedOffer(object, version) : std::nullopt;
    MonthTexts texts;
    std::size_t members = kVersion1OfferMembers;
    if (version >= 2) {
        const std::string *rule = textMember(object, "taxRule");
        if (!rule || (*rule != "refinancing" && *rule != "income-tax"))
            return std::nullopt;
        ++members;
        if (*rule == "income-tax") {
            texts.taxRule = TaxRule::IncomeTax;
            members += kIncomeTaxMembers.size();
            if (!readTexts(object, kIncomeTaxMembers, texts))
                return std::nullopt;
        }
    }
    const std::string *name = textMember(object, "name");
    const std::string *separator = textMember(object, "separator");
    const std::string *task = textMember(object, "task");
    const Json *capitalisation = member(object, "capitalisation");
    // Without the member, or with one that is no whole number, -2: outside the list.
    const std::int64_t item =
        capitalisation ? wholeNumber(*capitalisation).value_or(-2) : std::int64_t(-2);
    // Names are never repeated: with every member it must have there, it has no other.
    if (object.size() != members || !name || !separator || !task ||
        !readTexts(object, kTextMembers, texts))
        return std::nullopt;
    // The separator is one printable ASCII character, as users' decimal separators are.
    if (separator->size() != 1 || (*separator)[0] < 0x20 || (*separator)[0] > 0x7E || item < -1 ||
        item > 4 || (*task != "time" && *task != "size"))
        return std::nullopt;
    texts.separator = (*separator)[0];
    texts.capitalisationIndex = int(item);
    texts.timeTaskChosen = *task == "time";
    return Offer{*name, std::move(texts)};
}

// The comparison of a file of ours of the version; none when anything is amiss.
std::optional<Comparison> readComparison(const Json &root, std::int64_t version)
{
    const Json *horizon = member(root, "horizonMonths");
    const Json *offers = member(root, "offers");
    // The format and the version are there.
    if (root.size() != 4 || !horizon || !offers || !offers->is_array())
        return std::nullopt;
    Comparison comparison;
    if (!horizon->is_null()) {
        const std::optional<std::int64_t> months = wholeNumber(*horizon);
        if (!months || *months < 1 || *months > kMaxTermMonths)
            return std::nullopt;
        comparison.horizonMonths = std::int32_t(*months);
    }
    for (const Json &item : *offers) {
        std::optional<Offer> offer = readOffer(item, version);
        if (!offer)
            return std::nullopt;
        comparison.offers.push_back(std::move(*offer));
    }
    return comparison;
}

// The offer's object, of the model its texts are of; withRule: as version 2 and later write a
// month-model offer, with its tax rule.
Json offerObject(const std::string &name, const DatedTexts &texts, bool)
{
    Json object = Json::object();
    object["name"] = name;
    object["model"] = "dated";
    writeDatedMembers(object, texts);
    for (const DatedField field : {DatedField::KeyRate, DatedField::OtherInterest}) {
        const DatedFieldText &row = *datedFieldText(field);
        object[row.fileMember] = texts.*row.text;
    }
    object["task"] = texts.timeTaskChosen ? "time" : "size";
    object[datedFieldText(DatedField::Target)->fileMember] = texts.target;
    return object;
}

Json offerObject(const std::string &name, const MonthTexts &texts, bool withRule)
{
    Json object = Json::object();
    object["name"] = name;
    object["separator"] = std::string(1, texts.separator);
    for (const MonthField field : kTextMembers)
        object[monthFieldText(field).fileMember] = texts.*monthFieldText(field).text;
    // An index outside the list reads as no item chosen, and is written as such.
    const bool listed = texts.capitalisationIndex >= 0 && texts.capitalisationIndex <= 4;
    object["capitalisation"] = listed ? texts.capitalisationIndex : -1;
    object["task"] = texts.timeTaskChosen ? "time" : "size";
    if (!withRule)
        return object;
    const bool incomeTax = texts.taxRule == TaxRule::IncomeTax;
    object["taxRule"] = incomeTax ? "income-tax" : "refinancing";
    if (incomeTax) {
        for (const MonthField field : kIncomeTaxMembers)
            object[monthFieldText(field).fileMember] = texts.*monthFieldText(field).text;
    }
    return object;
}

} // namespace

ComparisonFileResult refusedFile(ComparisonFileRefusal refusal)
{
    ComparisonFileResult result;
    result.refusal = refusal;
    result.error = comparisonFileReason(refusal);
    return result;
}

// The reasons below name the limits.
static_assert(kMaxComparisonFileBytes == 32u << 20 && kMaxComparisonOffers == 100 &&
              kMaxComparisonOperations == 1000 && kMaxComparisonRateSteps == 1000 &&
              kMaxComparisonStringBytes == 128u << 10);

const char *comparisonFileReason(ComparisonFileRefusal refusal)
{
    switch (refusal) {
    case ComparisonFileRefusal::NotOurs:
        return "не сравнение вкладов Накопуса";
    case ComparisonFileRefusal::Damaged:
        return "повреждён";
    case ComparisonFileRefusal::Newer:
        return "создан более новой версией Накопуса";
    case ComparisonFileRefusal::NotFound:
        return "не найден";
    case ComparisonFileRefusal::Folder:
        return "это папка";
    case ComparisonFileRefusal::NotReadable:
        return "нет прав на чтение";
    case ComparisonFileRefusal::ReadingError:
        return "ошибка чтения";
    case ComparisonFileRefusal::TooLarge:
        return "слишком большой (больше 32 МиБ)";
    case ComparisonFileRefusal::TooManyOffers:
        return "слишком большой (больше 100 вкладов)";
    case ComparisonFileRefusal::TooManyOperations:
        return "слишком большой (больше 1 000 операций у одного вклада)";
    case ComparisonFileRefusal::TooManyRateSteps:
        return "слишком большой (больше 1 000 изменений ставки у одного вклада)";
    case ComparisonFileRefusal::TextTooLong:
        return "слишком большой (текст длиннее 128 КиБ)";
    case ComparisonFileRefusal::Pipe:
        return "это канал, а не файл";
    case ComparisonFileRefusal::Device:
        return "это устройство, а не файл";
    case ComparisonFileRefusal::NotAFile:
        return "это не файл";
    }
    return "";
}

std::string writeComparisonFile(const Comparison &comparison)
{
    // Version 1 while every offer is under the refinancing rule: a file of the first version,
    // opened and saved again, keeps its bytes, and the first version still opens what uses
    // nothing newer. Version 2 once a month-model offer is under the income-tax rule, version 3
    // once an offer is a dated deposit's, version 4 once a dated deposit uses what version 4
    // brought.
    const auto any = [&](auto holds) {
        return std::any_of(comparison.offers.begin(), comparison.offers.end(), holds);
    };
    const bool dated =
        any([](const Offer &offer) { return std::holds_alternative<DatedTexts>(offer.terms); });
    const bool newer = any([](const Offer &offer) {
        const auto *texts = std::get_if<DatedTexts>(&offer.terms);
        return texts && datedMembersVersion(*texts) >= 4;
    });
    const bool incomeTax = any([](const Offer &offer) {
        const auto *texts = std::get_if<MonthTexts>(&offer.terms);
        return texts && texts->taxRule == TaxRule::IncomeTax;
    });
    Json root = Json::object();
    root["format"] = kComparisonFileFormat;
    root["version"] = newer ? 4 : dated ? 3 : incomeTax ? 2 : 1;
    root["horizonMonths"] =
        comparison.horizonMonths
            ? Json(std::clamp<std::int32_t>(*comparison.horizonMonths, 1, kMaxTermMonths))
            : Json();
    Json &offers = root["offers"] = Json::array();
    for (const Offer &offer : comparison.offers)
        offers.push_back(std::visit(
            [&](const auto &texts) { return offerObject(offer.name, texts, dated || incomeTax); },
            offer.terms));
    // Each byte that breaks UTF-8 in a text (none that a window or a file gives) becomes U+FFFD.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

ComparisonFileResult readComparisonFile(std::string_view bytes)
{
    // A file past the limit is read only that far, to tell whether it is ours.
    const std::string_view text = bytes.substr(0, kMaxComparisonFileBytes);
    // Strict RFC 8259 JSON in UTF-8, nothing after the value; the parser passes over a byte
    // order mark, which some editors add on saving. It takes a NUL byte, never valid in JSON
    // text, for the end of the input: the text before one is read, and the file is broken
    // there.
    const std::size_t end = std::min(text.find('\0'), text.size());
    LimitedDocument document(text.substr(0, end));
    const bool whole =
        Json::sax_parse(text.begin(), text.begin() + end, &document) && end == bytes.size();
    const Json &root = document.root();
    if (!isOurs(root))
        return refusedFile(ComparisonFileRefusal::NotOurs);
    if (bytes.size() > kMaxComparisonFileBytes)
        return refusedFile(ComparisonFileRefusal::TooLarge);
    if (document.limitPassed())
        return refusedFile(*document.limitPassed());
    if (!whole)
        return refusedFile(ComparisonFileRefusal::Damaged);
    const Json *version = member(root, "version");
    const std::optional<std::int64_t> number = version ? wholeNumber(*version) : std::nullopt;
    if (number && *number > kComparisonFileVersion)
        return refusedFile(ComparisonFileRefusal::Newer);
    if (!number || *number < 1)
        return refusedFile(ComparisonFileRefusal::Damaged);

    std::optional<Comparison> comparison = readComparison(root, *number);
    if (!comparison)
        return refusedFile(ComparisonFileRefusal::Damaged);
    ComparisonFileResult result;
    result.comparison = std::move(comparison);
    return result;
}
