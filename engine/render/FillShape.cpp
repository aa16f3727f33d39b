/*
 * Turns an image's fill settings into the outline to paint. Whole images and full fills give the
 * square, straight fills a narrower rectangle, and for the radial ones FillShape picks a centre, a
 * start angle and a sweep that Pie turns into a fan. Pie calls Boundary to push each angle out to
 * the square's edge.
 */
#include "engine/render/FillShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

// Where a ray from `c` at `angle` leaves the unit square.
Vec2 Boundary(Vec2 c, float angle) {
  float dx = std::cos(angle), dy = std::sin(angle);
  float t = 1e9f;
  // Directions within 1e-6 of an axis skip that axis. From (0, 0) at 90 degrees the cosine comes
  // out as a tiny negative number, and without the threshold -c.x / dx would give t = 0 and leave
  // the point on the centre.
  if (dx > 1e-6f) t = std::min(t, (1 - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, -c.x / dx);
  if (dy > 1e-6f) t = std::min(t, (1 - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, -c.y / dy);
  return {Clamp01(c.x + dx * t), Clamp01(c.y + dy * t)};
}

// A pie from `c`, `sweep` degrees from `start` (negative sweeps turn clockwise), with the
// square's corners that fall inside so the edges stay straight.
std::vector<Vec2> Pie(Vec2 c, float start, float sweep) {
  std::vector<float> angles{start, start + sweep};
  const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
  for (const Vec2& k : corners) {
    if (k == c) continue;
    float a = std::atan2(k.y - c.y, k.x - c.x) / kDeg;
    // atan2 answers within -180..180 while a sweep can reach down to -450, so a corner is tried at
    // whole turns too. The strict comparison leaves out corners on the two end angles, which are
    // already listed.
    for (float turn = -720; turn <= 720; turn += 360)
      if (a + turn > lo && a + turn < hi) angles.push_back(a + turn);
  }
  if (sweep < 0) std::sort(angles.begin(), angles.end(), std::greater<>());
  else std::sort(angles.begin(), angles.end());
  std::vector<Vec2> out{c};
  for (float a : angles) out.push_back(Boundary(c, a * kDeg));
  return out;
}

}  // namespace

std::vector<Vec2> FillShape(Image::Type type, Image::FillMethod method, int origin, bool clockwise,
                            float amount) {
  const std::vector<Vec2> whole{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  if (type != Image::Type::Filled) return whole;
  amount = Clamp01(amount);
  if (amount <= 0) return {};
  switch (method) {
    case Image::FillMethod::Horizontal: {
      float x0 = origin == 1 ? 1 - amount : 0, x1 = origin == 1 ? 1 : amount;
      return {{x0, 0}, {x1, 0}, {x1, 1}, {x0, 1}};
    }
    case Image::FillMethod::Vertical: {
      float y0 = origin == 1 ? 1 - amount : 0, y1 = origin == 1 ? 1 : amount;
      return {{0, y0}, {1, y0}, {1, y1}, {0, y1}};
    }
    default: break;
  }
  if (amount >= 1) return whole;
  Vec2 centre;
  float start = 0, full = 0;  // the clockwise start angle and the whole sweep
  // Wraps negative origins into 0..3 as well: -1 gives 3.
  int o = ((origin % 4) + 4) % 4;
  if (method == Image::FillMethod::Radial90) {
    static const Vec2 kCentres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const float kStarts[4] = {90, 0, -90, 180};
    centre = kCentres[o];
    start = kStarts[o];
    full = 90;
  } else if (method == Image::FillMethod::Radial180) {
    static const Vec2 kCentres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static const float kStarts[4] = {180, 90, 0, -90};
    centre = kCentres[o];
    start = kStarts[o];
    full = 180;
  } else {
    static const float kStarts[4] = {-90, 0, 90, 180};
    centre = {0.5f, 0.5f};
    start = kStarts[o];
    full = 360;
  }
  // Clockwise opens from the start angle, the other way from the far end. Radial90 at origin 0 and
  // amount 0.5 covers 90 down to 45 degrees, or 0 up to 45.
  if (clockwise) return Pie(centre, start, -full * amount);
  return Pie(centre, start - full, full * amount);
}

}  // namespace engine
