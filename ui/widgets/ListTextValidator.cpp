/*
 * Accepts the input only if every character passes Cp1251::canHold; an empty input is Acceptable.
 */
#include "ListTextValidator.h"

#include "text/Cp1251.h"

#include <algorithm>

QValidator::State ListTextValidator::validate(QString& input, int&) const
{
    return std::all_of(input.cbegin(), input.cend(), Cp1251::canHold) ? Acceptable : Invalid;
}
