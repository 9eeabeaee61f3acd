// The eight pictures of the board, decoded once, before anything is shown.
#pragma once

#include "base/failure.h"
#include "core/layout.h"
#include "decode/pictures.h"

namespace platform {

struct BoardPictures {
  decode::DecodedPicture sky;
  core::PerWord<decode::DecodedPicture> photographs;  // word W's at core::wordSlot(W)
};

// All eight, with one decoder: the sky laid out as `sky` says; the
// photographs as RGB, since they are stretched before they are drawn anyway
// and three bytes a pixel are quicker to write than four.
base::Result<BoardPictures> decodeBoardPictures(decode::Layout sky);

}  // namespace platform
