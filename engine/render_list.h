#pragma once
// The drawer's list of renderers in drawing order (sorting layer, sorting order, then creation:
// object, then component), kept as renderers come and go instead of searching every object each
// frame. Every renderer joins the list when it is made and leaves when it is freed; the order is
// mended only where a renderer's layer or order changed. Main thread only.
#include <cstdint>
#include <vector>

namespace engine {
class Renderer;
}

namespace engine::draw {

struct ListedRenderer {
  Renderer* r;
  int layer, order;
};

/// The enabled renderers of active objects not being destroyed, in drawing order. Valid until
/// the next call or until a renderer is freed.
const std::vector<ListedRenderer>& RenderersInDrawOrder();

/// How many times the list has been put in order again (for tests and benchmarks).
long RenderListSorts();

namespace detail {
void Listed(Renderer* r);
void Unlisted(Renderer* r);
}  // namespace detail

}  // namespace engine::draw
