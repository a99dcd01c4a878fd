// Rasterising of the drawn shapes into column strips.
#include "levels/ShapeRaster.h"

#include <cmath>

// Rows above the visible level that the file still holds (they are painted
// but never shown): shapes are clipped to them as well.
const int HIDDEN_ROWS_ABOVE = 8;
// A cell belongs to an outline when its centre lies this close to an edge,
// so that a polygon drawn with the corners of a rectangle covers the same
// cells as the rectangle (both corners inclusive).
const double EDGE_REACH = 0.5;

namespace {

double SegmentDistance2(double px, double py, const SourcePoint& a, const SourcePoint& b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / length2 : 0;
    if (t < 0) t = 0;
    if (t > 1) t = 1;
    double ex = a.x + t * dx - px, ey = a.y + t * dy - py;
    return ex * ex + ey * ey;
}

bool PolygonCovers(const std::vector<SourcePoint>& p, double x, double y) {
    bool inside = false;
    size_t n = p.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        if (SegmentDistance2(x, y, p[j], p[i]) <= EDGE_REACH * EDGE_REACH) return true;
        // Even-odd rule: overlapping loops of one outline cancel out.
        if ((p[i].y > y) != (p[j].y > y)) {
            double cross = p[j].x + (double)(p[i].x - p[j].x) * (y - p[j].y) / (double)(p[i].y - p[j].y);
            if (x < cross) inside = !inside;
        }
    }
    return inside;
}

} // namespace

void ShapeBounds(const SourceShape& s, int* x1, int* y1, int* x2, int* y2) {
    if (s.kind == SHAPE_ELLIPSE) {
        *x1 = s.points[0].x - s.width;
        *x2 = s.points[0].x + s.width;
        *y1 = s.points[0].y - s.height;
        *y2 = s.points[0].y + s.height;
        return;
    }
    if (s.kind != SHAPE_POLYGON && s.kind != SHAPE_LINE) {
        *x1 = s.x1; *y1 = s.y1; *x2 = s.x2; *y2 = s.y2;
        return;
    }
    int reach = s.kind == SHAPE_LINE ? (s.width + 1) / 2 : 0;
    *x1 = *x2 = s.points.empty() ? 0 : s.points[0].x;
    *y1 = *y2 = s.points.empty() ? 0 : s.points[0].y;
    for (size_t i = 1; i < s.points.size(); ++i) {
        if (s.points[i].x < *x1) *x1 = s.points[i].x;
        if (s.points[i].x > *x2) *x2 = s.points[i].x;
        if (s.points[i].y < *y1) *y1 = s.points[i].y;
        if (s.points[i].y > *y2) *y2 = s.points[i].y;
    }
    *x1 -= reach; *y1 -= reach; *x2 += reach; *y2 += reach;
}

bool ShapeCovers(const SourceShape& s, int x, int y) {
    switch (s.kind) {
    case SHAPE_POLYGON:
        return s.points.size() >= 3 && PolygonCovers(s.points, x, y);
    case SHAPE_ELLIPSE: {
        if (s.points.empty()) return false;
        double rx = s.width + EDGE_REACH, ry = s.height + EDGE_REACH;
        double dx = (x - s.points[0].x) / rx, dy = (y - s.points[0].y) / ry;
        return dx * dx + dy * dy <= 1.0;
    }
    case SHAPE_LINE: {
        double r = s.width / 2.0;
        for (size_t i = 0; i + 1 < s.points.size(); ++i)
            if (SegmentDistance2(x, y, s.points[i], s.points[i + 1]) <= r * r) return true;
        return false;
    }
    default:
        return x >= s.x1 && x <= s.x2 && y >= s.y1 && y <= s.y2;
    }
}

void ShapeStrips(const SourceShape& s, std::vector<ShapeStrip>* out) {
    int bx1, by1, bx2, by2;
    ShapeBounds(s, &bx1, &by1, &bx2, &by2);
    if (bx1 < 0) bx1 = 0;
    if (bx2 > SOURCE_LEVEL_WIDTH - 1) bx2 = SOURCE_LEVEL_WIDTH - 1;
    if (by1 < -HIDDEN_ROWS_ABOVE) by1 = -HIDDEN_ROWS_ABOVE;
    if (by2 > SOURCE_LEVEL_HEIGHT - 1) by2 = SOURCE_LEVEL_HEIGHT - 1;
    // Runs of the column before, still open: they grow while the next
    // column has exactly the same runs.
    std::vector<ShapeStrip> open;
    for (int x = bx1; x <= bx2 + 1; ++x) {
        std::vector<ShapeStrip> runs;
        if (x <= bx2) {
            int start = -1;
            for (int y = by1; y <= by2 + 1; ++y) {
                bool in = y <= by2 && ShapeCovers(s, x, y);
                if (in && start < 0) start = y;
                if (!in && start >= 0) {
                    ShapeStrip r = {x, x, start, y - 1};
                    runs.push_back(r);
                    start = -1;
                }
            }
        }
        bool same = runs.size() == open.size();
        for (size_t i = 0; same && i < runs.size(); ++i)
            same = runs[i].y1 == open[i].y1 && runs[i].y2 == open[i].y2;
        if (same) {
            for (size_t i = 0; i < open.size(); ++i) open[i].x2 = x;
            continue;
        }
        out->insert(out->end(), open.begin(), open.end());
        open = runs;
    }
}
