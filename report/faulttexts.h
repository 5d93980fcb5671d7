#pragma once

#include "numeric/numeric.h"

// How a floating-point fault that stopped a calculation is told, in each place that tells of
// one.
struct FaultTexts {
    FaultKind kind;
    // "overflow": in the schedule window's and the comparison's notes, as they have always
    // named it.
    const char *name;
    // "переполнение": the console tool's "Ошибка вычисления: …".
    const char *word;
    // The window's error report.
    const char *sentence;
};

const FaultTexts &faultTexts(FaultKind kind);
