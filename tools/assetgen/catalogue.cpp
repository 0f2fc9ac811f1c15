// The catalogue every group fills, and the registry of groups in name order.
#include "assetgen.h"

#include <algorithm>
#include <utility>

namespace assetgen {

void Catalogue::Picture(const std::string& file, int width, int height, DrawFn draw) {
  pictures_.push_back(PictureEntry{file, width, height, std::move(draw), group_});
}

void Catalogue::File(const std::string& file, BytesFn make) {
  files_.push_back(FileEntry{file, std::move(make), group_});
}

namespace {
// Filled during static initialisation by each group's registrar; a function-local static
// so it exists before the first registrar runs, whatever the link order.
std::vector<Group>& Registry() {
  static std::vector<Group> registry;
  return registry;
}
}  // namespace

GroupRegistrar::GroupRegistrar(const char* name, GroupFn add) {
  std::vector<Group>& registry = Registry();
  Group group{name, add};
  // Kept sorted on insertion so the package never depends on link order.
  auto at = std::upper_bound(registry.begin(), registry.end(), group,
                             [](const Group& a, const Group& b) { return a.name < b.name; });
  registry.insert(at, std::move(group));
}

const std::vector<Group>& Groups() { return Registry(); }

}  // namespace assetgen
