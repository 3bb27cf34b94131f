#pragma once

#include <algorithm>
#include <vector>

// Sur une machine partagée le minimum des répétitions est la mesure la plus stable.
inline double Minimum(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}
