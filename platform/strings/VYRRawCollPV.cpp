/*
 * Sorts stably; unlike with qsort, compare receives the stored elements themselves, not their
 * addresses.
 */
#include "VYRRawCollPV.h"

#include <algorithm>

void VYRRawCollPV::QuickSort(int (*compare)(const void*, const void*))
{
    std::stable_sort(begin(), end(),
                     [compare](const void* left, const void* right) { return compare(left, right) < 0; });
}
