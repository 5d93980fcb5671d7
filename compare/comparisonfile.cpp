#include "compare/comparisonfile.h"

#include "calc/tasks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace
{

struct JsonMember;

// A JSON value as the reader keeps it; a number keeps its text.
struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::string text;
    std::vector<JsonValue> items;
    std::vector<JsonMember> members;
};

struct JsonMember {
    std::string key;
    JsonValue value;
};

// The length of the UTF-8 sequence that starts text[pos], or 0 when it is not a valid one
// (overlong forms, surrogates and code points past U+10FFFF included).
std::size_t utf8SequenceLength(std::string_view text, std::size_t pos)
{
    const auto byte = [&](std::size_t i) { return std::uint8_t(text[i]); };
    const std::uint8_t lead = byte(pos);
    if (lead < 0x80)
        return 1;
    std::size_t length;
    std::uint32_t code;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() - pos < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(pos + i) & 0x3F);
    }
    const std::uint32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

void appendUtf8(std::string &out, std::uint32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// A strict reader of RFC 8259 JSON within the file's limits. On a failure the values read so
// far stay in place, so the caller can tell whose file it was.
class JsonReader
{
public:
    explicit JsonReader(std::string_view text) : m_text(text) {}

    bool readDocument(JsonValue &root)
    {
        skipBlanks();
        if (!readValue(root, 1))
            return false;
        skipBlanks();
        return m_pos == m_text.size();
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    char peek() const { return m_text[m_pos]; }

    void skipBlanks()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_pos;
    }

    bool take(char c)
    {
        if (atEnd() || peek() != c)
            return false;
        ++m_pos;
        return true;
    }

    bool takeWord(std::string_view word)
    {
        if (m_text.substr(m_pos, word.size()) != word)
            return false;
        m_pos += word.size();
        return true;
    }

    bool readValue(JsonValue &value, int depth)
    {
        // Each value costs far more memory than the byte it may take: their number is held
        // to what a file of ours can have, not only the file's size.
        if (depth > kMaxComparisonFileDepth || atEnd() || ++m_values > kMaxValues)
            return false;
        switch (peek()) {
        case '{':
            value.kind = JsonValue::Kind::Object;
            return readObject(value, depth);
        case '[':
            value.kind = JsonValue::Kind::Array;
            return readArray(value, depth);
        case '"':
            value.kind = JsonValue::Kind::String;
            return readString(value.text);
        case 't':
            value.kind = JsonValue::Kind::Boolean;
            value.boolean = true;
            return takeWord("true");
        case 'f':
            value.kind = JsonValue::Kind::Boolean;
            return takeWord("false");
        case 'n':
            value.kind = JsonValue::Kind::Null;
            return takeWord("null");
        default:
            value.kind = JsonValue::Kind::Number;
            return readNumber(value.text);
        }
    }

    bool readObject(JsonValue &object, int depth)
    {
        ++m_pos;
        skipBlanks();
        if (take('}'))
            return true;
        for (;;) {
            std::string key;
            skipBlanks();
            if (atEnd() || peek() != '"' || !readString(key))
                return false;
            skipBlanks();
            if (!take(':'))
                return false;
            skipBlanks();
            JsonValue value;
            const bool read = readValue(value, depth + 1);
            // Kept even when broken: a truncated file of ours still names its format.
            object.members.push_back(JsonMember{std::move(key), std::move(value)});
            if (!read)
                return false;
            skipBlanks();
            if (take('}'))
                return true;
            if (!take(','))
                return false;
        }
    }

    bool readArray(JsonValue &array, int depth)
    {
        ++m_pos;
        skipBlanks();
        if (take(']'))
            return true;
        for (;;) {
            skipBlanks();
            // More items than a file of ours can have offers end the reading early.
            if (array.items.size() >= kMaxComparisonOffers)
                return false;
            if (!readValue(array.items.emplace_back(), depth + 1))
                return false;
            skipBlanks();
            if (take(']'))
                return true;
            if (!take(','))
                return false;
        }
    }

    bool readHex4(std::uint32_t &code)
    {
        if (m_text.size() - m_pos < 4)
            return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_text[m_pos++];
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= std::uint32_t(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= std::uint32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= std::uint32_t(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    bool readEscape(std::string &out)
    {
        if (atEnd())
            return false;
        const char c = m_text[m_pos++];
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out += c;
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            break;
        default:
            return false;
        }
        std::uint32_t code;
        if (!readHex4(code))
            return false;
        if (code >= 0xDC00 && code <= 0xDFFF)
            return false; // a low surrogate alone
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low;
            if (!takeWord("\\u") || !readHex4(low) || low < 0xDC00 || low > 0xDFFF)
                return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, code);
        return true;
    }

    bool readString(std::string &out)
    {
        ++m_pos; // the opening quote
        for (;;) {
            if (atEnd() || out.size() > kMaxComparisonStringBytes)
                return false;
            const char c = peek();
            if (c == '"') {
                ++m_pos;
                return true;
            }
            if (c == '\\') {
                ++m_pos;
                if (!readEscape(out))
                    return false;
                continue;
            }
            if (std::uint8_t(c) < 0x20)
                return false;
            const std::size_t length = utf8SequenceLength(m_text, m_pos);
            if (length == 0)
                return false;
            out.append(m_text.substr(m_pos, length));
            m_pos += length;
        }
    }

    bool readDigits(std::string &out)
    {
        const std::size_t start = m_pos;
        while (!atEnd() && peek() >= '0' && peek() <= '9')
            ++m_pos;
        out.append(m_text.substr(start, m_pos - start));
        return m_pos > start;
    }

    bool readNumber(std::string &out)
    {
        const std::size_t start = m_pos;
        if (take('-'))
            out += '-';
        if (take('0')) {
            out += '0';
        } else if (atEnd() || peek() < '1' || peek() > '9' || !readDigits(out)) {
            return false;
        }
        if (take('.')) {
            out += '.';
            if (!readDigits(out))
                return false;
        }
        if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
            out += peek();
            ++m_pos;
            if (!atEnd() && (peek() == '+' || peek() == '-'))
                out += m_text[m_pos++];
            if (!readDigits(out))
                return false;
        }
        return m_pos - start <= kMaxComparisonStringBytes;
    }

    // The root's four members and each offer's object with its eleven, with room to spare.
    static constexpr std::size_t kMaxValues = 16 * kMaxComparisonOffers + 64;

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::size_t m_values = 0;
};

// A whole number written as one (no fraction, no exponent) of at most nine digits.
std::optional<std::int32_t> wholeNumber(const JsonValue &value)
{
    if (value.kind != JsonValue::Kind::Number)
        return std::nullopt;
    std::string_view digits = value.text;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative)
        digits.remove_prefix(1);
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::int32_t number = 0;
    for (char c : digits)
        number = number * 10 + (c - '0');
    return negative ? -number : number;
}

// The members of an object by the keys it must have, each exactly once, and no others.
template <std::size_t N>
std::optional<std::array<const JsonValue *, N>> membersOf(const JsonValue &object,
                                                          const std::array<const char *, N> &keys)
{
    if (object.kind != JsonValue::Kind::Object || object.members.size() != N)
        return std::nullopt;
    std::array<const JsonValue *, N> found{};
    for (const auto &[key, value] : object.members) {
        const auto at = std::find_if(keys.begin(), keys.end(),
                                     [&key = key](const char *name) { return key == name; });
        if (at == keys.end() || found[std::size_t(at - keys.begin())])
            return std::nullopt;
        found[std::size_t(at - keys.begin())] = &value;
    }
    return found;
}

const JsonValue *member(const JsonValue &object, std::string_view key)
{
    for (const auto &[name, value] : object.members) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

bool isOurs(const JsonValue &root)
{
    if (root.kind != JsonValue::Kind::Object)
        return false;
    const JsonValue *format = member(root, "format");
    return format && format->kind == JsonValue::Kind::String &&
           format->text == kComparisonFileFormat;
}

constexpr std::array<const char *, 11> kOfferKeys = {
    "name", "separator", "deposit",         "topUp",          "rate", "target",
    "term", "tax",       "refinancingRate", "capitalisation", "task",
};

std::optional<Offer> readOffer(const JsonValue &object)
{
    const auto members = membersOf(object, kOfferKeys);
    if (!members)
        return std::nullopt;
    const auto &[name, separator, deposit, topUp, rate, target, term, tax, refinancingRate,
                 capitalisation, task] = *members;
    for (const JsonValue *text :
         {name, separator, deposit, topUp, rate, target, term, tax, refinancingRate, task}) {
        if (text->kind != JsonValue::Kind::String)
            return std::nullopt;
    }
    const std::optional<std::int32_t> item = wholeNumber(*capitalisation);
    // The separator is one printable ASCII character, as users' decimal separators are.
    if (separator->text.size() != 1 || separator->text[0] < 0x20 || separator->text[0] > 0x7E ||
        !item || *item < -1 || *item > 4 || (task->text != "time" && task->text != "size"))
        return std::nullopt;
    Offer offer;
    offer.name = name->text;
    offer.texts.separator = separator->text[0];
    offer.texts.initialDeposit = deposit->text;
    offer.texts.monthlyTopUp = topUp->text;
    offer.texts.interestRate = rate->text;
    offer.texts.targetSavings = target->text;
    offer.texts.termMonths = term->text;
    offer.texts.taxRate = tax->text;
    offer.texts.refinancingRate = refinancingRate->text;
    offer.texts.capitalisationIndex = *item;
    offer.texts.timeTaskChosen = task->text == "time";
    return offer;
}

// The comparison of a file of ours of this version; none when anything is amiss.
std::optional<Comparison> readComparison(const JsonValue &root)
{
    const auto members = membersOf(
        root, std::array<const char *, 4>{"format", "version", "horizonMonths", "offers"});
    if (!members)
        return std::nullopt;
    const JsonValue &horizon = *(*members)[2];
    const JsonValue &offers = *(*members)[3];
    Comparison comparison;
    if (horizon.kind != JsonValue::Kind::Null) {
        const std::optional<std::int32_t> months = wholeNumber(horizon);
        if (!months || *months < 1 || *months > kMaxTermMonths)
            return std::nullopt;
        comparison.horizonMonths = months;
    }
    if (offers.kind != JsonValue::Kind::Array)
        return std::nullopt;
    for (const JsonValue &item : offers.items) {
        std::optional<Offer> offer = readOffer(item);
        if (!offer)
            return std::nullopt;
        comparison.offers.push_back(std::move(*offer));
    }
    return comparison;
}

ComparisonFileResult refused(ComparisonFileRefusal refusal)
{
    ComparisonFileResult result;
    result.refusal = refusal;
    result.error = comparisonFileReason(refusal);
    return result;
}

// The text as a JSON string: the quote, the backslash and the control characters escaped,
// every other valid UTF-8 sequence as it is, and each byte that breaks UTF-8 as U+FFFD.
void appendJsonString(std::string &out, std::string_view text)
{
    out += '"';
    for (std::size_t pos = 0; pos < text.size();) {
        const char c = text[pos];
        const std::size_t length = utf8SequenceLength(text, pos);
        if (length == 0) {
            out += "\uFFFD";
            ++pos;
            continue;
        }
        pos += length;
        if (length > 1) {
            out.append(text.substr(pos - length, length));
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (std::uint8_t(c) < 0x20) {
                static const char kHex[] = "0123456789abcdef";
                out += "\\u00";
                out += kHex[std::uint8_t(c) >> 4];
                out += kHex[std::uint8_t(c) & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void appendMember(std::string &out, const char *indent, const char *key, const std::string &text,
                  bool last = false)
{
    out += indent;
    appendJsonString(out, key);
    out += ": ";
    appendJsonString(out, text);
    out += last ? "\n" : ",\n";
}

} // namespace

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
    }
    return "";
}

std::string writeComparisonFile(const Comparison &comparison)
{
    std::string out = "{\n";
    appendMember(out, "  ", "format", kComparisonFileFormat);
    out += "  \"version\": " + std::to_string(kComparisonFileVersion) + ",\n";
    out += "  \"horizonMonths\": ";
    out +=
        comparison.horizonMonths
            ? std::to_string(std::clamp<std::int32_t>(*comparison.horizonMonths, 1, kMaxTermMonths))
            : "null";
    out += ",\n  \"offers\": [";
    const char *itemSeparator = "\n";
    for (const Offer &offer : comparison.offers) {
        const TermTexts &texts = offer.texts;
        out += itemSeparator;
        itemSeparator = ",\n";
        out += "    {\n";
        const char *indent = "      ";
        appendMember(out, indent, "name", offer.name);
        appendMember(out, indent, "separator", std::string(1, texts.separator));
        appendMember(out, indent, "deposit", texts.initialDeposit);
        appendMember(out, indent, "topUp", texts.monthlyTopUp);
        appendMember(out, indent, "rate", texts.interestRate);
        appendMember(out, indent, "target", texts.targetSavings);
        appendMember(out, indent, "term", texts.termMonths);
        appendMember(out, indent, "tax", texts.taxRate);
        appendMember(out, indent, "refinancingRate", texts.refinancingRate);
        // An index outside the list reads as no item chosen, and is written as such.
        const int item = texts.capitalisationIndex >= 0 && texts.capitalisationIndex <= 4
                             ? texts.capitalisationIndex
                             : -1;
        out += std::string(indent) + "\"capitalisation\": " + std::to_string(item) + ",\n";
        appendMember(out, indent, "task", texts.timeTaskChosen ? "time" : "size", true);
        out += "    }";
    }
    out += comparison.offers.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

ComparisonFileResult readComparisonFile(std::string_view bytes)
{
    if (bytes.size() > kMaxComparisonFileBytes)
        return refused(ComparisonFileRefusal::NotOurs);
    // A byte order mark, which some editors add on saving.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);

    JsonValue root;
    if (!JsonReader(bytes).readDocument(root)) {
        return refused(isOurs(root) ? ComparisonFileRefusal::Damaged
                                    : ComparisonFileRefusal::NotOurs);
    }
    if (!isOurs(root))
        return refused(ComparisonFileRefusal::NotOurs);
    const JsonValue *version = member(root, "version");
    const std::optional<std::int32_t> number = version ? wholeNumber(*version) : std::nullopt;
    if (number && *number > kComparisonFileVersion)
        return refused(ComparisonFileRefusal::Newer);
    if (!number || *number != kComparisonFileVersion)
        return refused(ComparisonFileRefusal::Damaged);

    std::optional<Comparison> comparison = readComparison(root);
    if (!comparison)
        return refused(ComparisonFileRefusal::Damaged);
    ComparisonFileResult result;
    result.comparison = std::move(comparison);
    return result;
}
