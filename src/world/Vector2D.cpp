// Integer vector arithmetic; only Add is used by the simulation.
#include "world/Vector2D.h"

#include <cmath>

void Vector2D::Add(Vector2D* other)
{
    x += other->x;
    y += other->y;
}

Vector2D Vector2D::Subtract(Vector2D* other)
{
    Vector2D r;
    r.x = x - other->x;
    r.y = y - other->y;
    return r;
}

int Vector2D::Dot(Vector2D* other)
{
    return x * other->x + y * other->y;
}

Vector2D Vector2D::Multiply(int k)
{
    Vector2D r;
    r.x = x * k;
    r.y = y * k;
    return r;
}

int Vector2D::GetLength()
{
    // The sum wraps like the 32-bit arithmetic it stands for; the root is taken in floating point.
    int sum = (int)((unsigned)(x * x) + (unsigned)(y * y));
    return (int)std::sqrt((double)sum);
}

Vector2D Vector2D::Normalize()
{
    Vector2D r;
    int length = GetLength();
    // A vector shorter than 1 has no direction: answer the zero vector instead of dividing by 0.
    if (length <= 0) {
        r.x = 0;
        r.y = 0;
        return r;
    }
    r.x = x / length;
    r.y = y / length;
    return r;
}
