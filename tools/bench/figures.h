// Sums up what the bench has seen.
#pragma once

#include <span>
#include <vector>

namespace zubo::bench {

double Mean(std::span<const double> values);
// The value below which this share of them lies, by the nearest rank.
double Percentile(std::vector<double> values, double share);

// Of the whole process so far, and now.
double PeakResidentMib();
double ResidentMib();

}  // namespace zubo::bench
