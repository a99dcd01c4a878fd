// Rasterising of the drawn shapes into column strips.
#include "levels/ShapeRaster.h"

#include <algorithm>
#include <cmath>

// Shapes are clipped to the visible rows: the file's hidden rows above
// them are never shown, and every shipped level was made and solved with
// nothing drawn there.
const int FIRST_SHAPE_ROW = 0;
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

// Where the edge from a to b crosses row y, one the edge spans: the one
// sum that both the cell test and the column sweep count crossings by.
double EdgeCrossing(const SourcePoint& a, const SourcePoint& b, double y) {
    return a.x + (double)(b.x - a.x) * (y - a.y) / (double)(b.y - a.y);
}

bool PolygonCovers(const std::vector<SourcePoint>& p, double x, double y) {
    bool inside = false;
    size_t n = p.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        if (SegmentDistance2(x, y, p[j], p[i]) <= EDGE_REACH * EDGE_REACH) return true;
        // Even-odd rule: overlapping loops of one outline cancel out.
        if ((p[i].y > y) != (p[j].y > y) && x < EdgeCrossing(p[j], p[i], y)) inside = !inside;
    }
    return inside;
}

// The rows of column x whose cell centres can lie within `reach` of the
// segment a-b: a superset by a row each way, since every row in it is
// still measured exactly. Sets y0 > y1 when there are none.
void RowsNear(const SourcePoint& a, const SourcePoint& b, int x, double reach, int* y0, int* y1) {
    double left = x - reach, right = x + reach;
    double ya, yb;
    if (std::max(a.x, b.x) < left - 1 || std::min(a.x, b.x) > right + 1) {
        *y0 = 1;
        *y1 = 0;
        return;
    }
    if (a.x == b.x) {
        ya = std::min(a.y, b.y);
        yb = std::max(a.y, b.y);
    } else {
        // The part of the segment inside the slab of columns within reach.
        double t0 = (left - a.x) / (double)(b.x - a.x), t1 = (right - a.x) / (double)(b.x - a.x);
        if (t0 > t1) std::swap(t0, t1);
        t0 = std::min(1.0, std::max(0.0, t0));
        t1 = std::min(1.0, std::max(0.0, t1));
        double e0 = a.y + t0 * (b.y - a.y), e1 = a.y + t1 * (b.y - a.y);
        ya = std::min(e0, e1);
        yb = std::max(e0, e1);
    }
    *y0 = (int)std::floor(ya - reach) - 1;
    *y1 = (int)std::ceil(yb + reach) + 1;
}

// Marks the cells of column x, rows y0..y0 + size - 1, within `reach` of
// the segment, measured as ShapeCovers measures them.
void MarkNear(const SourcePoint& a, const SourcePoint& b, int x, double reach, int y0, std::vector<char>* cover) {
    int from, to;
    RowsNear(a, b, x, reach, &from, &to);
    int last = y0 + (int)cover->size() - 1;
    if (from < y0) from = y0;
    if (to > last) to = last;
    for (int y = from; y <= to; ++y)
        if (!(*cover)[y - y0] && SegmentDistance2(x, y, a, b) <= reach * reach) (*cover)[y - y0] = 1;
}

// Polygons and lines, column by column from left to right: the cells
// ShapeCovers would answer true for, found edge by edge instead of testing
// every edge at every cell, which made a shipped level's hills take a good
// part of a second to compile under the fuzzers' sanitizers.
struct ColumnSweep {
    struct Edge {
        SourcePoint a, b; // the edge from a to b, as PolygonCovers walks it
        int left, right;  // its columns, level pixels
    };
    bool polygon;               // else a line: no inside, only nearness
    int y0, last;               // rows of the columns, visible rows
    double reach;               // how near to an edge a cell centre counts
    int margin;                 // columns: RowsNear gives up on an edge farther than reach + 1
    std::vector<Edge> edges;    // by their left column
    std::vector<char> rightOf;  // per row: even-odd count of the edges wholly right of the column
    std::vector<size_t> near;   // edges that can reach the column
    std::vector<size_t> across; // polygon edges with the column between their ends
    std::vector<char> inside;   // per row: the column's even-odd count
    size_t nextNear, nextAcross;

    ColumnSweep(const SourceShape& s, int firstRow, int lastRow)
        : polygon(s.kind == SHAPE_POLYGON), y0(firstRow), last(lastRow),
          reach(s.kind == SHAPE_LINE ? s.width / 2.0 : EDGE_REACH), margin((int)std::ceil(reach) + 2),
          rightOf(lastRow >= firstRow ? lastRow - firstRow + 1 : 0, 0), nextNear(0), nextAcross(0) {
        const std::vector<SourcePoint>& p = s.points;
        size_t n = p.size();
        if (s.kind == SHAPE_LINE) {
            for (size_t i = 0; i + 1 < n; ++i) AddEdge(p[i], p[i + 1]);
        } else if (n >= 3) {
            for (size_t i = 0, j = n - 1; i < n; j = i++) AddEdge(p[j], p[i]);
        }
        std::stable_sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.left < r.left; });
        // Every polygon edge starts right of the first column; each leaves
        // this count when the sweep reaches its left end.
        if (polygon)
            for (size_t k = 0; k < edges.size(); ++k) FlipRows(edges[k], &rightOf);
    }

    void AddEdge(const SourcePoint& a, const SourcePoint& b) {
        Edge e = {a, b, std::min(a.x, b.x), std::max(a.x, b.x)};
        edges.push_back(e);
    }

    // The rows an edge crosses, from the lower end's row up to the row
    // before the higher end, the same rule as PolygonCovers.
    bool CrossedRows(const Edge& e, int* from, int* to) const {
        if (e.a.y == e.b.y) return false;
        *from = std::max(std::min(e.a.y, e.b.y), y0);
        *to = std::min(std::max(e.a.y, e.b.y) - 1, last);
        return *from <= *to;
    }

    void FlipRows(const Edge& e, std::vector<char>* rows) const {
        int from, to;
        if (!CrossedRows(e, &from, &to)) return;
        for (int y = from; y <= to; ++y) (*rows)[y - y0] ^= 1;
    }

    // Column x, the next one right of the last asked for.
    void Column(int x, std::vector<char>* cover) {
        std::fill(cover->begin(), cover->end(), 0);
        while (nextNear < edges.size() && edges[nextNear].left - margin <= x) near.push_back(nextNear++);
        size_t kept = 0;
        for (size_t k = 0; k < near.size(); ++k) {
            const Edge& e = edges[near[k]];
            if (e.right + margin < x) continue;
            near[kept++] = near[k];
            MarkNear(e.a, e.b, x, reach, y0, cover);
        }
        near.resize(kept);
        if (!polygon) return;
        // A crossing lies between its edge's ends (the rounding of its sum
        // cannot pass them): an edge wholly left of the column never counts,
        // one wholly right of it always does.
        while (nextAcross < edges.size() && edges[nextAcross].left <= x) {
            FlipRows(edges[nextAcross], &rightOf);
            across.push_back(nextAcross++);
        }
        inside = rightOf;
        kept = 0;
        for (size_t k = 0; k < across.size(); ++k) {
            const Edge& e = edges[across[k]];
            if (e.right <= x) continue;
            across[kept++] = across[k];
            int from, to;
            if (!CrossedRows(e, &from, &to)) continue;
            for (int y = from; y <= to; ++y)
                if (x < EdgeCrossing(e.a, e.b, y)) inside[y - y0] ^= 1;
        }
        across.resize(kept);
        for (size_t k = 0; k < cover->size(); ++k) (*cover)[k] |= inside[k];
    }
};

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
    if (by1 < FIRST_SHAPE_ROW) by1 = FIRST_SHAPE_ROW;
    if (by2 > SOURCE_LEVEL_HEIGHT - 1) by2 = SOURCE_LEVEL_HEIGHT - 1;
    // Runs of the column before, still open: they grow while the next
    // column has exactly the same runs.
    std::vector<ShapeStrip> open;
    bool byColumn = s.kind == SHAPE_POLYGON || s.kind == SHAPE_LINE;
    std::vector<char> column(by2 >= by1 ? by2 - by1 + 1 : 0);
    ColumnSweep sweep(s, by1, by2);
    for (int x = bx1; x <= bx2 + 1; ++x) {
        std::vector<ShapeStrip> runs;
        if (x <= bx2) {
            if (byColumn) sweep.Column(x, &column);
            bool inRun = false;
            int start = 0;
            for (int y = by1; y <= by2 + 1; ++y) {
                bool in = y <= by2 && (byColumn ? column[y - by1] != 0 : ShapeCovers(s, x, y));
                if (in && !inRun) {
                    start = y;
                    inRun = true;
                }
                if (!in && inRun) {
                    ShapeStrip r = {x, x, start, y - 1};
                    runs.push_back(r);
                    inRun = false;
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
