#pragma once

// The report's lines for the outcomes without figures, as the saver reads them (UTF-8).
inline constexpr const char *kNoGrowthLine = "Отсутствует источник увеличения сбережений.";
inline constexpr const char *kTargetNotReachedLine =
    "Заданный объем сбережений не достигается за 1200 мес.";
inline constexpr const char *kTermTooLongLine = "Срок сбережений не должен превышать 1200 мес.";
