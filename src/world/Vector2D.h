// Integer two-component vector: a trundlet's position, an explosion particle's
// position and velocity. y grows downward.
#ifndef WORLD_VECTOR2D_H
#define WORLD_VECTOR2D_H

class Vector2D {
public:
    int x; // pixels, growing rightward
    int y; // pixels, growing downward

    // No constructor of its own: whoever makes one sets both fields.

    void Add(Vector2D* other);
    Vector2D Subtract(Vector2D* other);
    int Dot(Vector2D* other);
    Vector2D Multiply(int k);
    int GetLength();
    Vector2D Normalize();
};

#endif
