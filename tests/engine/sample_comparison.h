#pragma once

// Two samples of a rule's outcomes compared by chi-square: a rule that reaches its outcome by
// fewer draws must leave every outcome with the chance the draws as written give it.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace huddle {

// Chi-square of two samples of equal size over their outcomes, cells with fewer than ten in both
// pooled, against the value a chance of 1 in 10,000 exceeds (Wilson-Hilferty).
struct ChiSquare {
  double value = 0;
  double limit = 0;
};

inline ChiSquare CompareSamples(const std::map<std::string, int>& a, const std::map<std::string, int>& b) {
  std::map<std::string, int> keys = a;
  keys.insert(b.begin(), b.end());
  double chi = 0;
  int cells = 0;
  int pooledA = 0;
  int pooledB = 0;
  auto count = [](const std::map<std::string, int>& m, const std::string& key) {
    const auto it = m.find(key);
    return it == m.end() ? 0 : it->second;
  };
  auto cell = [&](int x, int y) {
    chi += static_cast<double>(x - y) * (x - y) / (x + y);
    ++cells;
  };
  for (const auto& [key, unused] : keys) {
    const int x = count(a, key);
    const int y = count(b, key);
    if (x + y < 10) {
      pooledA += x;
      pooledB += y;
    } else {
      cell(x, y);
    }
  }
  if (pooledA + pooledB > 0) cell(pooledA, pooledB);
  const double df = std::max(cells - 1, 1);
  const double h = 2 / (9 * df);
  return {chi, df * std::pow(1 - h + 3.719 * std::sqrt(h), 3)};
}

}  // namespace huddle
