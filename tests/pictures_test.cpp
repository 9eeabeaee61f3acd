// The committed pictures' encoding, and the decoder on fixtures made here.
#include <gtest/gtest.h>
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "decode/icon.h"
#include "decode/pictures.h"
#include "platform/board_pictures.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Reads the whole file; a missing file gives an empty vector, which parse rejects.
Bytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Big-endian 16-bit value; at() throws past the end, so a cut header fails loudly. Bytes 0x02 0x58
// give 600.
int be16(const Bytes& b, std::size_t i) { return b.at(i) << 8 | b.at(i + 1); }

// What the marker segments of a JPEG file say, up to its end-of-image marker.
struct Header {
  bool jfif = false;
  // -1 means no JFIF segment was seen.
  int densityUnits = -1, xDensity = 0, yDensity = 0;
  int sof = -1;  // 0xC0 baseline, 0xC2 progressive, ...
  int precision = 0, width = 0, height = 0, components = 0;
  int lumaH = 0, lumaV = 0;  // sampling factors of the first component
  // Stays true unless a component after the first has a sampling byte other than 0x11.
  bool chromaOneByOne = true;
  bool huffmanTables = false;
  int restartInterval = 0;
  // True only when the EOI marker is the file's last two bytes.
  bool endsAtEoi = false;
};

// Walks the segments after SOI. Each one is 0xFF, a marker byte and a big-endian length that
// counts itself but not the marker, so the next segment is at i + 2 + len. Anything else where a
// marker should be, or running out of bytes before EOI, gives nullopt.
std::optional<Header> parse(const Bytes& b) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  Header h;
  std::size_t i = 2;
  bool first = true;
  while (i + 2 <= b.size()) {
    if (b[i] != 0xFF) return std::nullopt;
    const int marker = b[i + 1];
    if (marker == 0xD9) {
      h.endsAtEoi = i + 2 == b.size();
      return h;
    }
    const int len = be16(b, i + 2);
    const std::size_t seg = i + 4;
    // JFIF counts only in the first segment after SOI: after the 5-byte identifier and 2 version
    // bytes come the units at seg+7 and the densities at seg+8 and seg+10.
    if (marker == 0xE0 && first &&
        std::string(b.begin() + static_cast<long>(seg), b.begin() + static_cast<long>(seg) + 5) ==
            std::string("JFIF\0", 5)) {
      h.jfif = true;
      h.densityUnits = b.at(seg + 7);
      h.xDensity = be16(b, seg + 8);
      h.yDensity = be16(b, seg + 10);
    }
    // C0 to CF are frame headers, apart from C4 (Huffman tables), C8 and CC (arithmetic
    // conditioning). After precision, height, width and component count, each component takes 3
    // bytes (id, sampling, table), so component c's sampling byte is at seg+7+3c.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      h.sof = marker;
      h.precision = b.at(seg);
      h.height = be16(b, seg + 1);
      h.width = be16(b, seg + 3);
      h.components = b.at(seg + 5);
      // High nibble horizontal, low nibble vertical: 0x22 gives 2 by 2, 0x21 gives 2 by 1.
      h.lumaH = b.at(seg + 7) >> 4;
      h.lumaV = b.at(seg + 7) & 15;
      for (int c = 1; c < h.components; ++c) h.chromaOneByOne = h.chromaOneByOne && b.at(seg + 7 + 3 * c) == 0x11;
    }
    if (marker == 0xC4) h.huffmanTables = true;
    if (marker == 0xDD) h.restartInterval = be16(b, seg);
    first = false;
    i += 2 + static_cast<std::size_t>(len);
    // The scan header's length does not cover the compressed data. FF 00 and FF D0 to FF D7 are
    // skipped as part of it, and a byte pair such as FF D9 or FF C4 stops the skip.
    if (marker == 0xDA) {
      // Entropy-coded data runs to the next marker that is not a stuffed
      // zero or a restart marker.
      while (i + 1 < b.size() && !(b[i] == 0xFF && b[i + 1] != 0 && (b[i + 1] < 0xD0 || b[i + 1] > 0xD7))) ++i;
    }
  }
  return std::nullopt;
}

TEST(Pictures, CommittedFilesAreEncodedAsIntended) {
  struct Row {
    const char* file;
    int width, height;
    int sof;
    int lumaH, lumaV;  // 2x2: 4:2:0, 2x1: 4:2:2, 1x1: 4:4:4
    bool restarts;
  };
  // The expected encoding of each committed asset; only Img7 uses restart intervals, and Img5 and
  // Img6 are progressive.
  const Row rows[] = {
      {"Form1.jpg", 824, 604, 0xC0, 2, 2, false}, {"Img1.jpg", 400, 400, 0xC0, 1, 1, false},
      {"Img2.jpg", 640, 707, 0xC0, 2, 1, false},  {"Img3.jpg", 300, 197, 0xC0, 2, 2, false},
      {"Img4.jpg", 800, 600, 0xC0, 2, 2, false},  {"Img5.jpg", 800, 435, 0xC2, 2, 2, false},
      {"Img6.jpg", 800, 547, 0xC2, 2, 1, false},  {"Img7.jpg", 800, 533, 0xC0, 2, 2, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    const auto h = parse(readFile(std::string(SLOGI_ASSETS_DIR) + "/" + r.file));
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->jfif);
    EXPECT_EQ(h->sof, r.sof);
    EXPECT_EQ(h->precision, 8);
    EXPECT_EQ(h->components, 3);
    EXPECT_EQ(h->width, r.width);
    EXPECT_EQ(h->height, r.height);
    EXPECT_EQ(h->lumaH, r.lumaH);
    EXPECT_EQ(h->lumaV, r.lumaV);
    EXPECT_TRUE(h->chromaOneByOne);
    EXPECT_TRUE(h->huffmanTables);
    // Only whether an interval is present, not its length.
    EXPECT_EQ(h->restartInterval > 0, r.restarts);
    EXPECT_TRUE(h->endsAtEoi) << "nothing after the end-of-image marker";
    if (std::string(r.file) == "Form1.jpg") {
      EXPECT_EQ(h->densityUnits, 1) << "dots per inch";
      EXPECT_EQ(h->xDensity, 96);
      EXPECT_EQ(h->yDensity, 96);
    }
  }
}

TEST(Pictures, BuiltInPicturesDecodeToTheirSizes) {
  const base::Result<platform::BoardPictures> p = platform::decodeBoardPictures(decode::Layout::BGRX);
  ASSERT_TRUE(p.ok()) << p.failure().what;
  EXPECT_EQ(p->sky.width(), 824);
  EXPECT_EQ(p->sky.height(), 604);
  EXPECT_EQ(p->sky.bytes().size(), 824u * 604 * 4) << "the sky in the window's layout";
  const int sizes[7][2] = {{400, 400}, {640, 707}, {300, 197}, {800, 600}, {800, 435}, {800, 547}, {800, 533}};
  std::size_t pixels = 824 * 604;
  for (std::size_t i = 0; i < 7; ++i) {
    const decode::DecodedPicture& photo = p->photographs[i];
    EXPECT_EQ(photo.width(), sizes[i][0]);
    EXPECT_EQ(photo.height(), sizes[i][1]);
    pixels += static_cast<std::size_t>(sizes[i][0] * sizes[i][1]);
    EXPECT_EQ(photo.bytes().size(), static_cast<std::size_t>(sizes[i][0] * sizes[i][1] * 3));
  }
  // 497,696 for the sky plus 160,000, 452,480, 59,100, 480,000, 348,000, 437,600 and 426,400 gives
  // 2,861,276.
  EXPECT_EQ(pixels, 2'861'276u);
}

// --- fixtures ---------------------------------------------------------------

struct Encoding {
  bool progressive = false;
  // Handed to libjpeg's restart_in_rows, counted in MCU rows; 0 means none.
  int restartRows = 0;
  int h = 2, v = 2;  // luma sampling
};

// Builds a synthetic picture: red rises with x, green with y, and blue is the low byte of x^y.
// With w 97, x 48 gives red 48*255/97 = 126. It is encoded at quality 90 into memory.
Bytes encode(int w, int h, const Encoding& e) {
  std::vector<unsigned char> rgb(static_cast<std::size_t>(w * h * 3));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      unsigned char* p = &rgb[static_cast<std::size_t>((y * w + x) * 3)];
      p[0] = static_cast<unsigned char>(x * 255 / w);
      p[1] = static_cast<unsigned char>(y * 255 / h);
      p[2] = static_cast<unsigned char>((x ^ y) & 0xFF);
    }
  }
  jpeg_compress_struct c{};
  jpeg_error_mgr err{};
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &out, &size);
  c.image_width = static_cast<JDIMENSION>(w);
  c.image_height = static_cast<JDIMENSION>(h);
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 90, TRUE);
  // Set after jpeg_set_defaults, which would otherwise overwrite the sampling factors.
  c.comp_info[0].h_samp_factor = e.h;
  c.comp_info[0].v_samp_factor = e.v;
  if (e.progressive) jpeg_simple_progression(&c);
  c.restart_in_rows = e.restartRows;
  jpeg_start_compress(&c, TRUE);
  while (c.next_scanline < c.image_height) {
    // One row at a time, from the row libjpeg asks for next.
    JSAMPROW row = &rgb[static_cast<std::size_t>(c.next_scanline) * static_cast<std::size_t>(w) * 3];
    jpeg_write_scanlines(&c, &row, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  Bytes bytes(out, out + size);
  // jpeg_mem_dest allocates the buffer with malloc, and the caller frees it once it is copied.
  free(out);
  return bytes;
}

// An Exif block whose IFD1 points at a JPEG thumbnail, as cameras write it.
Bytes withExifThumbnail(const Bytes& jpeg, const Bytes& thumb) {
  Bytes tiff = {'I',  'I',  42, 0, 8, 0, 0, 0,               // little-endian, IFD0 at 8
                0,    0,    14, 0, 0, 0,                     // IFD0: no entries, IFD1 at 14
                2,    0,                                     // IFD1: two entries
                0x01, 0x02, 4,  0, 1, 0, 0, 0, 44, 0, 0, 0,  // JPEGInterchangeFormat = 44
                0x02, 0x02, 4,  0, 1, 0, 0, 0, 0,  0, 0, 0,  // JPEGInterchangeFormatLength
                0,    0,    0,  0};                          // no further IFD
  const auto n = static_cast<std::uint32_t>(thumb.size());
  // Stores the thumbnail length little-endian in the second IFD1 entry's value field: IFD1 starts
  // at 14, its 2-byte count is followed by 12-byte entries at 16 and 28, and a value field sits 8
  // bytes into an entry, at 36. The table is 44 bytes long, so the thumbnail appended next starts
  // at TIFF offset 44.
  for (int k = 0; k < 4; ++k) tiff[36 + static_cast<std::size_t>(k)] = static_cast<unsigned char>(n >> (8 * k));
  tiff.insert(tiff.end(), thumb.begin(), thumb.end());
  Bytes app1 = {0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
  app1.insert(app1.end(), tiff.begin(), tiff.end());
  // The segment length counts itself and the payload but not the 2 marker bytes.
  const std::size_t len = app1.size() - 2;
  app1[2] = static_cast<unsigned char>(len >> 8);
  app1[3] = static_cast<unsigned char>(len & 0xFF);
  // Right after the JFIF segment, where cameras put it.
  const std::size_t afterApp0 = 4 + static_cast<std::size_t>(be16(jpeg, 4));
  Bytes out(jpeg.begin(), jpeg.begin() + static_cast<long>(afterApp0));
  out.insert(out.end(), app1.begin(), app1.end());
  out.insert(out.end(), jpeg.begin() + static_cast<long>(afterApp0), jpeg.end());
  return out;
}

// The baseline encoding's pixels as libjpeg's own scanline decoder gives them:
// a reference that shares none of the decoder's code for sizes, rows and
// pixel formats.
Bytes referencePixels(const Bytes& jpeg) {
  jpeg_decompress_struct d{};
  jpeg_error_mgr err{};
  d.err = jpeg_std_error(&err);
  jpeg_create_decompress(&d);
  jpeg_mem_src(&d, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&d, TRUE);
  d.out_color_space = JCS_RGB;
  jpeg_start_decompress(&d);
  Bytes out(static_cast<std::size_t>(d.output_width) * d.output_height * 3);
  while (d.output_scanline < d.output_height) {
    JSAMPROW row = &out[static_cast<std::size_t>(d.output_scanline) * d.output_width * 3];
    jpeg_read_scanlines(&d, &row, 1);
  }
  jpeg_finish_decompress(&d);
  jpeg_destroy_decompress(&d);
  return out;
}

// Byte-for-byte comparison, so a size difference also fails.
bool samePixels(const decode::DecodedPicture& p, const Bytes& rgb) { return std::ranges::equal(p.bytes(), rgb); }

TEST(Decoder, FixturesDecodeToTheSamePixelsAsTheReferenceDoesTheirBaseline) {
  struct Case {
    const char* what;
    Encoding encoding;
  };
  const Case cases[] = {
      {"baseline 4:2:0", {false, 0, 2, 2}},
      {"progressive", {true, 0, 2, 2}},
      {"restart intervals", {false, 1, 2, 2}},
      {"progressive 4:2:2 with restarts", {true, 2, 2, 1}},
      {"4:4:4", {false, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The reference comes from the baseline, restart-free encoding with the same sampling, so each
    // variant must decode to exactly those pixels.
    Encoding plain = c.encoding;
    plain.progressive = false;
    plain.restartRows = 0;
    const Bytes ref = referencePixels(encode(97, 61, plain));
    const Bytes bytes = encode(97, 61, c.encoding);
    const auto h = parse(bytes);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->sof, c.encoding.progressive ? 0xC2 : 0xC0);
    EXPECT_EQ(h->restartInterval > 0, c.encoding.restartRows > 0);
    // Compared as two digits, for example 2 and 1 give 21.
    EXPECT_EQ(h->lumaH * 10 + h->lumaV, c.encoding.h * 10 + c.encoding.v);
    const base::Result<decode::DecodedPicture> r = decode::decodeJpeg(bytes);
    ASSERT_TRUE(r.ok()) << r.failure().what;
    EXPECT_EQ(r->width(), 97);
    EXPECT_EQ(r->height(), 61);
    EXPECT_TRUE(samePixels(*r, ref));
    // Decoded for the window, the same colours in its byte order.
    const base::Result<decode::DecodedPicture> x = decode::decodeJpeg(bytes, decode::Layout::BGRX);
    ASSERT_TRUE(x.ok()) << x.failure().what;
    // 388 bytes per row for 97 four-byte pixels, with no padding.
    EXPECT_EQ(x->pitch(), 97 * 4);
    int differ = 0;
    for (int y = 0; y < 61; ++y) {
      // The same pixel's colour is compared across the two layouts; any mismatch counts.
      for (int px = 0; px < 97; ++px) differ += x->rgbAt(px, y) != r->rgbAt(px, y);
    }
    EXPECT_EQ(differ, 0);
  }
}

TEST(Decoder, AThumbnailInTheMetadataNeitherEndsNorSizesThePicture) {
  const Bytes main = encode(120, 90, {});
  const Bytes withThumb = withExifThumbnail(main, encode(16, 12, {}));
  // Confirms that the Exif segment really went in.
  ASSERT_GT(withThumb.size(), main.size());
  const base::Result<decode::DecodedPicture> r = decode::decodeJpeg(withThumb);
  ASSERT_TRUE(r.ok()) << r.failure().what;
  EXPECT_EQ(r->width(), 120);
  EXPECT_EQ(r->height(), 90);
  // The thumbnail carries its own SOI and EOI inside APP1; the decoder must skip them rather than
  // stop there or take their size.
  EXPECT_TRUE(samePixels(*r, referencePixels(main)));
}

TEST(Decoder, BrokenDataIsReportedWithThePicturesName) {
  const Bytes good = encode(64, 48, {});
  const Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  // 0x5A bytes have no SOI, and the empty case has no bytes at all.
  const Bytes garbage(500, 0x5A);
  const Bytes empty;
  for (const Bytes* b : {&truncated, &garbage, &empty}) {
    EXPECT_FALSE(decode::decodeJpeg(*b).ok());
  }
  std::array<decode::Source, 8> sources;
  for (decode::Source& s : sources) s = {"good.jpg", good};
  // One bad picture among eight must fail the whole batch, and its name must appear in the
  // message.
  sources[5] = {"Img5.jpg", truncated};
  const auto all = decode::decodeAll(sources);
  ASSERT_FALSE(all.ok());
  EXPECT_NE(all.failure().what.find("Img5.jpg"), std::string::npos) << all.failure().what;
  sources[5] = {"Img5.jpg", good};
  const auto fixed = decode::decodeAll(sources);
  ASSERT_TRUE(fixed.ok()) << fixed.failure().what;
  EXPECT_EQ(fixed->size(), 8u);
}

}  // namespace

namespace {

TEST(Icon, ThreeImagesWithTheirMasksShowingASlantedWindow) {
  const std::vector<decode::IconImage> icon = decode::readIcon(assets::icon());
  ASSERT_EQ(icon.size(), 3u);
  struct Want {
    int size, bits;
    std::size_t bytes;
  };
  const Want want[] = {{32, 1, 304}, {32, 4, 744}, {16, 4, 296}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const decode::IconImage& img = icon[i];
    EXPECT_EQ(img.width, want[i].size);
    EXPECT_EQ(img.height, want[i].size);
    EXPECT_EQ(img.bitCount, want[i].bits);
    // The image's size as the icon file's directory states it.
    const std::size_t entry = 6 + 16 * i + 8;
    const auto file = assets::icon();
    EXPECT_EQ(std::size_t{file[entry]} | std::size_t{file[entry + 1]} << 8, want[i].bytes);
    // RGBA, 4 bytes per pixel in row-major order; alpha is byte 3.
    auto at = [&](int x, int y) { return &img.rgba[static_cast<std::size_t>((y * img.width + x) * 4)]; };
    EXPECT_EQ(at(0, 0)[3], 0) << "the corners are transparent";
    EXPECT_EQ(at(img.width - 1, img.height - 1)[3], 0);
    int cyan = 0, white = 0, other = 0;
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) {
        const std::uint8_t* p = at(x, y);
        if (p[3] == 0) continue;
        if (p[0] == 0 && p[1] == 255 && p[2] == 255) {
          ++cyan;
        } else if (p[0] == 255 && p[1] == 255 && p[2] == 255) {
          ++white;
        } else if (!(p[0] == p[1] && p[1] == p[2])) {
          ++other;  // black, greys and white are the only other colours
        }
      }
    }
    EXPECT_EQ(cyan > 0, want[i].bits == 4) << "a cyan title band in the coloured images";
    // For 32 by 32 that means more than 204 white pixels.
    EXPECT_GT(white, img.width * img.height / 5) << "a white sheet";
    EXPECT_EQ(other, 0);
  }
  // The window's left edge runs from row 6 to row 23, its right edge from
  // row 10 to row 26.
  const decode::IconImage& big = icon[1];
  // Indexes the 32-wide, 4-bit image directly; opaque means alpha 255.
  auto opaque = [&](int x, int y) { return big.rgba[static_cast<std::size_t>((y * 32 + x) * 4 + 3)] == 255; };
  int leftTop = -1, leftBottom = -1;
  for (int y = 0; y < 32; ++y) {
    // Only columns 0 to 7 are searched, where the left edge lies; the first and last rows with an
    // opaque pixel there bound it.
    for (int x = 0; x < 8; ++x) {
      if (opaque(x, y)) {
        if (leftTop < 0) leftTop = y;
        leftBottom = y;
      }
    }
  }
  EXPECT_EQ(leftTop, 6);
  EXPECT_EQ(leftBottom, 23);
}

TEST(Icon, WhatIsNotAnIconGivesNothing) {
  const std::vector<unsigned char> junk(100, 7);
  EXPECT_TRUE(decode::readIcon(junk).empty());
  const auto icon = assets::icon();
  // Dropping the last 40 bytes must give no images at all, not a partial list.
  const std::vector<unsigned char> cut(icon.begin(), icon.begin() + static_cast<long>(icon.size() - 40));
  EXPECT_TRUE(decode::readIcon(cut).empty());
}

}  // namespace
