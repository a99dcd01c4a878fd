// Integer arithmetic helpers. The division functions leave their quotient and
// the quotient times the divisor behind in two globals.
#ifndef WORLD_UTILITY_H
#define WORLD_UTILITY_H

extern int intdiv_returned; // quotient left by the last division helper
extern int intdiv;          // that quotient times the divisor

int Modulo(int a, int b);
int IntDiv(int a, int b);
int IntDivS(int a, int b);
int IntDivR(int a, int b);
void ParseIntIntoComponents(int n, int* tens, int* units);
int Max(int a, int b);
int Min(int a, int b);
int FloatRound(float x);
int PowerOfTwo(int n);
int ClosestPowerOfTwo(int a);
int NearestXtoY(int x, int y);
int ToTheNearestStride(int a, int stride, int origin);
int IntSqrt(int a);

#endif
