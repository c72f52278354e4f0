#pragma once
// Weekend sales: Saturday and Sunday, local time.

#include "engine/core/date_time.h"

#include <string>

namespace fq::SaleManager {

bool IsSaleDay(eng::DateTime now);
// `date` plus the days to the next `dayOfWeek` strictly after it (7 when it is that day).
eng::DateTime Next(eng::DateTime date, eng::DayOfWeek dayOfWeek);
// "D DAYS HH:MM:SS" to the start of the next Monday after today, and of the next Saturday.
std::string TimeUntilSaleEnd(eng::DateTime now);
std::string TimeUntilNextSale(eng::DateTime now);

} // namespace fq::SaleManager
