/*
 * Decodes the sky and the photographs in one decodeAll call: sources[0] is the sky and photograph
 * slot i is sources[1 + i], and the results are moved out by the same indices; any failure is
 * passed on unchanged.
 */
#include "platform/board_pictures.h"

#include <array>
#include <utility>

#include "assets/assets.h"

namespace platform {

base::Result<BoardPictures> decodeBoardPictures(decode::Layout sky) {
  // The sky first, then the photographs in word order.
  std::array<decode::Source, 1 + core::kWordCount> sources;
  sources[0] = {assets::sky().name, assets::sky().bytes, sky};
  for (std::size_t slot = 0; slot < assets::photographs().size(); ++slot) {
    const assets::File& f = assets::photographs()[slot];
    sources[1 + slot] = {f.name, f.bytes, decode::Layout::RGB};
  }
  base::Result<std::vector<decode::DecodedPicture>> decoded = decode::decodeAll(sources);
  if (!decoded) return decoded.failure();
  BoardPictures out;
  out.sky = std::move((*decoded)[0]);
  for (std::size_t slot = 0; slot < out.photographs.size(); ++slot) {
    out.photographs[slot] = std::move((*decoded)[1 + slot]);
  }
  return out;
}

}  // namespace platform
