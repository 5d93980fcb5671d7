#include "calc/dateddeposit.h"

Date maturityOf(Date opening, DatedTerm term)
{
    return term.unit == TermUnit::Days ? addDays(opening, term.count)
                                       : addMonths(opening, term.count);
}
