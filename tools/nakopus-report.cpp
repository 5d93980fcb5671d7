// Prints the report that the window would show for the given field texts.
#include "report/calculation.h"

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace
{

constexpr int kExitErrorBox = 2;
constexpr int kExitFault = 3;
constexpr int kExitUsage = 64;

const char *const kUsage =
    "usage: nakopus-report [--sep C] [--begin T] [--renewal T] [--profit T] [--cap N]\n"
    "                      [--task time|size] [--target T] [--term T] [--tax T] [--refin T]\n";

int usage()
{
    std::fputs(kUsage, stderr);
    return kExitUsage;
}

// The decimal point of the user's locale, as the window would take it.
char localeSeparator()
{
    std::setlocale(LC_NUMERIC, "");
    const char *point = std::localeconv()->decimal_point;
    return point && std::strlen(point) == 1 ? point[0] : '.';
}

} // namespace

int main(int argc, char **argv)
{
    TermTexts texts;
    texts.separator = localeSeparator();

    for (int i = 1; i < argc; i += 2) {
        const std::string_view option = argv[i];
        if (i + 1 >= argc)
            return usage();
        const std::string value = argv[i + 1];
        if (option == "--sep") {
            if (value.size() != 1)
                return usage();
            texts.separator = value[0];
        } else if (option == "--begin") {
            texts.initialDeposit = value;
        } else if (option == "--renewal") {
            texts.monthlyTopUp = value;
        } else if (option == "--profit") {
            texts.interestRate = value;
        } else if (option == "--target") {
            texts.targetSavings = value;
        } else if (option == "--term") {
            texts.termMonths = value;
        } else if (option == "--tax") {
            texts.taxRate = value;
        } else if (option == "--refin") {
            texts.refinancingRate = value;
        } else if (option == "--cap") {
            if (value.size() == 2 && value == "-1")
                texts.capitalisationIndex = -1;
            else if (value.size() == 1 && value[0] >= '0' && value[0] <= '4')
                texts.capitalisationIndex = value[0] - '0';
            else
                return usage();
        } else if (option == "--task") {
            if (value != "time" && value != "size")
                return usage();
            texts.timeTaskChosen = value == "time";
        } else {
            return usage();
        }
    }

    DepositTerms terms;
    const CalculationOutcome outcome = runCalculation(texts, terms);
    if (outcome.kind == CalculationOutcome::Kind::ErrorBox) {
        std::fprintf(stderr, "%s: %s\n", kErrorBoxCaption, kErrorBoxMessage);
        return kExitErrorBox;
    }
    for (const std::string &line : outcome.lines)
        std::printf("%s\n", line.c_str());
    if (outcome.kind == CalculationOutcome::Kind::Fault) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", faultName(outcome.fault));
        return kExitFault;
    }
    return 0;
}
