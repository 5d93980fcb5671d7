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
    TTermTexts texts;
    texts.Separator = localeSeparator();

    for (int i = 1; i < argc; i += 2) {
        const std::string_view option = argv[i];
        if (i + 1 >= argc)
            return usage();
        const std::string value = argv[i + 1];
        if (option == "--sep") {
            if (value.size() != 1)
                return usage();
            texts.Separator = value[0];
        } else if (option == "--begin") {
            texts.BeginSavingsSize = value;
        } else if (option == "--renewal") {
            texts.RenewalSize = value;
        } else if (option == "--profit") {
            texts.Profit = value;
        } else if (option == "--target") {
            texts.EndSavingSize = value;
        } else if (option == "--term") {
            texts.DepositTime = value;
        } else if (option == "--tax") {
            texts.TaxRate = value;
        } else if (option == "--refin") {
            texts.RefinRate = value;
        } else if (option == "--cap") {
            if (value.size() == 2 && value == "-1")
                texts.CapIndex = -1;
            else if (value.size() == 1 && value[0] >= '0' && value[0] <= '4')
                texts.CapIndex = value[0] - '0';
            else
                return usage();
        } else if (option == "--task") {
            if (value != "time" && value != "size")
                return usage();
            texts.TaskTimeChecked = value == "time";
        } else {
            return usage();
        }
    }

    TDepositTerms terms;
    const TCalculationOutcome outcome = RunCalculation(texts, terms);
    if (outcome.kind == TCalculationOutcome::okErrorBox) {
        std::fprintf(stderr, "%s: %s\n", kErrorBoxCaption, kErrorBoxMessage);
        return kExitErrorBox;
    }
    for (const std::string &line : outcome.Lines)
        std::printf("%s\n", line.c_str());
    if (outcome.kind == TCalculationOutcome::okFault) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", faultName(outcome.Fault));
        return kExitFault;
    }
    return 0;
}
