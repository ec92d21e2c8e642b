/*
 * Keeps three parallel arrays in step, so one index below Count names one triple.
 */
#include "app/ColClass.h"

#include <algorithm>

void ColClass::Add(int a, int b, int c)
{
    if (Count >= Capacity)
        return;
    A[Count] = a;
    B[Count] = b;
    C[Count] = c;
    ++Count;
}

void ColClass::Remove()
{
    if (Count <= 0)
        return;
    // With Count 3, places 1 and 2 move to 0 and 1.
    std::copy(A.begin() + 1, A.begin() + Count, A.begin());
    std::copy(B.begin() + 1, B.begin() + Count, B.begin());
    std::copy(C.begin() + 1, C.begin() + Count, C.begin());
    --Count;
}
