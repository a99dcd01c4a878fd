// Integer helpers. Divisors and strides of 0 or less are outside their domain;
// they answer 0 (or the input) there rather than loop forever or trap.
#include "world/utility.h"

int intdiv_returned = 0;
int intdiv = 0;

static const int kLargestIntSqrt = 4095; // IntSqrt answers -1 above its square

int Modulo(int a, int b)
{
    if (b <= 0)
        return a;
    if (a < b)
        return a;
    return a % b;
}

// Quotient of two non-negative magnitudes; the globals are left untouched for a
// zero quotient, as the counting loop this stands for never runs then.
static int DivideMagnitudes(int a, int b)
{
    if (b <= 0 || a < b)
        return 0;
    int q = a / b;
    intdiv_returned = q;
    intdiv = q * b;
    return q;
}

int IntDiv(int a, int b)
{
    return DivideMagnitudes(a, b);
}

int IntDivS(int a, int b)
{
    bool negative = (a < 0) != (b < 0);
    int magA = a < 0 ? -a : a;
    int magB = b < 0 ? -b : b;
    int q = DivideMagnitudes(magA, magB);
    return negative ? -q : q;
}

int IntDivR(int a, int b)
{
    if (b <= 0)
        return 0;
    int q = DivideMagnitudes(a, b);
    int r = a - q * b;
    intdiv = q * b;
    if (b > 1 && 2 * r >= b)
        q++;
    intdiv_returned = q;
    return q;
}

void ParseIntIntoComponents(int n, int* tens, int* units)
{
    if (n <= 9) {
        *tens = 0;
        *units = n;
        return;
    }
    *units = n % 10;
    *tens = IntDiv(n - *units, 10);
}

int Max(int a, int b) { return a > b ? a : b; }

int Min(int a, int b) { return a < b ? a : b; }

int FloatRound(float x) { return (int)(x + 0.5f); }

int PowerOfTwo(int n)
{
    int p = 1;
    for (int i = 0; i < n && i < 30; i++)
        p *= 2;
    return p;
}

int ClosestPowerOfTwo(int a)
{
    int k = 2;
    // 3 * 2^(k-1) is the midpoint between 2^k and 2^(k+1): the first k whose
    // midpoint lies above a is the nearest power, ties going up.
    while (k < 30 && 3 * PowerOfTwo(k - 1) <= a)
        k++;
    return PowerOfTwo(k);
}

int NearestXtoY(int x, int y)
{
    if (x == 0)
        return 0;
    return (int)((double)x * (double)(int)((double)y / (double)x + 0.5));
}

int ToTheNearestStride(int a, int stride, int origin)
{
    if (a <= origin || stride <= 0)
        return origin;
    int steps = (a - origin + stride - 1) / stride;
    return origin + steps * stride;
}

int IntSqrt(int a)
{
    if (a <= 0)
        return 0;
    if (a > kLargestIntSqrt * kLargestIntSqrt)
        return -1;
    int i = 0;
    while (i * i < a)
        i++;
    return i;
}
