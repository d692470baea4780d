#include "printing/helper/pdf_printout.h"

#include <fcntl.h>
#include <hb-subset.h>
#include <hb.h>
#include <paper.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>
#include <set>
#include <stdexcept>

#include "text/utf8.h"

namespace golf {

namespace {

constexpr size_t kMostLinesPerSheet = 66;   // eleven inches at six lines an inch
constexpr int kFewestColumns = 40;          // a narrow job prints no larger than this
constexpr double kMargin = 28.0;            // points: about 1 cm
constexpr double kAdvance = 1233.0 / 2048;  // DejaVu Sans Mono's width, in ems
constexpr double kLeading = 1.15;           // line to line, in ems
constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
// The font of every letter it has, and the one of the letters it lacks
// (Vietnamese Ễ, Ầ): both in Debian's fonts-dejavu-core.
constexpr std::array<const char*, 2> kFonts = {"DejaVuSansMono", "DejaVuSans"};
constexpr char32_t kNoLetter = '?';

// A printed line as the letters it shows: valid UTF-8 as it is, any other
// byte (and a control byte) a "?" of its own column, so the pitch holds.
std::u32string letters_of(std::string_view line) {
  std::u32string out;
  out.reserve(line.size());
  for (size_t i = 0; i < line.size();) {
    size_t length = utf8_length_at(line, i);
    auto lead = static_cast<unsigned char>(line[i]);
    char32_t letter = lead;
    if (length > 1) {
      letter = lead & (0xFF >> (length + 1));
      for (size_t k = 1; k < length; ++k)
        letter = (letter << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3F);
    }
    bool valid = length > 1 || lead < 0x80;
    out += !valid || letter < 32 || letter == 127 ? kNoLetter : letter;
    i += length;
  }
  return out;
}

std::vector<std::string_view> lines_of(std::string_view page) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < page.size()) {
    size_t end = page.find('\n', start);
    if (end == std::string_view::npos) end = page.size();
    lines.push_back(page.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

template <typename T, void (*Free)(T*)>
struct HbFree {
  void operator()(T* object) const { Free(object); }
};
using Blob = std::unique_ptr<hb_blob_t, HbFree<hb_blob_t, hb_blob_destroy>>;
using Face = std::unique_ptr<hb_face_t, HbFree<hb_face_t, hb_face_destroy>>;
using Font = std::unique_ptr<hb_font_t, HbFree<hb_font_t, hb_font_destroy>>;

// One font of the PDF: the letters of the job that one face prints, as a
// subset of that face embedded whole, each letter a glyph of the subset.
struct JobFont {
  std::string name;                  // "DejaVuSansMono"
  Face face;                         // the whole face
  Font font;                         // for its cmap
  std::set<char32_t> letters;        // those it prints
  std::string subset;                // the subset font file
  std::map<char32_t, uint16_t> gid;  // each letter's glyph in the subset
  unsigned glyphs = 0;               // in the subset
  int ascent = 0, descent = 0;       // in thousandths of an em
};

JobFont load_font(const char* name) {
  std::string path = std::string(kFontFolder) + name + ".ttf";
  if (access(path.c_str(), R_OK) != 0)
    throw std::runtime_error("the font " + path + " is missing (Debian's fonts-dejavu-core)");
  Blob blob(hb_blob_create_from_file_or_fail(path.c_str()));
  if (!blob) throw std::runtime_error("cannot load the font " + path);
  JobFont font;
  font.name = name;
  font.face.reset(hb_face_create(blob.get(), 0));
  font.font.reset(hb_font_create(font.face.get()));
  return font;
}

bool has_letter(const JobFont& font, char32_t letter) {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(font.font.get(), letter, &glyph);
}

// Cuts the font down to its letters: the subset file, and each letter's
// glyph in it.
void make_subset(JobFont& font) {
  std::unique_ptr<hb_subset_input_t, HbFree<hb_subset_input_t, hb_subset_input_destroy>> input(
      hb_subset_input_create_or_fail());
  if (!input) throw std::runtime_error("out of memory for the font");
  hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
  for (char32_t letter : font.letters) hb_set_add(unicodes, letter);
  hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING);
  Face subset(hb_subset_or_fail(font.face.get(), input.get()));
  if (!subset) throw std::runtime_error("cannot cut the font " + font.name + " down");
  Blob bytes(hb_face_reference_blob(subset.get()));
  unsigned length = 0;
  const char* data = hb_blob_get_data(bytes.get(), &length);
  font.subset.assign(data, length);
  font.glyphs = hb_face_get_glyph_count(subset.get());
  Font cut(hb_font_create(subset.get()));
  for (char32_t letter : font.letters) {
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(cut.get(), letter, &glyph);
    font.gid[letter] = static_cast<uint16_t>(glyph);
  }
  hb_font_extents_t extents{};
  hb_font_get_h_extents(font.font.get(), &extents);
  double per_mille = 1000.0 / hb_face_get_upem(font.face.get());
  font.ascent = static_cast<int>(extents.ascender * per_mille);
  font.descent = static_cast<int>(extents.descender * per_mille);
}

// The ToUnicode map of a font: each glyph back to its letter, so the text
// can be copied, searched and read back.
std::string to_unicode_map(const JobFont& font) {
  std::string map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  auto hex = [](unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value);
    return std::string(text);
  };
  std::vector<std::pair<uint16_t, char32_t>> entries;
  for (auto [letter, glyph] : font.gid) entries.push_back({glyph, letter});
  std::sort(entries.begin(), entries.end());
  constexpr size_t kMostEntriesABlock = 100;
  for (size_t first = 0; first < entries.size(); first += kMostEntriesABlock) {
    size_t last = std::min(entries.size(), first + kMostEntriesABlock);
    map += std::to_string(last - first) + " beginbfchar\n";
    for (size_t i = first; i < last; ++i) {
      auto [glyph, letter] = entries[i];
      std::string utf16 = letter < 0x10000 ? hex(letter)
                                           : hex(0xD800 + ((letter - 0x10000) >> 10)) +
                                                 hex(0xDC00 + ((letter - 0x10000) & 0x3FF));
      map += "<" + hex(glyph) + "> <" + utf16 + ">\n";
    }
    map += "endbfchar\n";
  }
  return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

// "ABCDEF+": the tag of a subset, from its letters.
std::string subset_tag(const JobFont& font) {
  uint32_t hash = 2166136261u;
  for (char32_t letter : font.letters) hash = (hash ^ letter) * 16777619u;
  std::string tag;
  for (int i = 0; i < 6; ++i, hash /= 26) tag += static_cast<char>('A' + hash % 26);
  return tag + "+";
}

// The PDF font of a subset: a composite font whose codes are the subset's
// glyphs (Identity-H), every glyph one column of the pitch wide.
QPDFObjectHandle pdf_font(QPDF& pdf, const JobFont& font) {
  std::string base = "/" + subset_tag(font) + font.name;
  QPDFObjectHandle file = pdf.newStream(font.subset);
  file.getDict().replaceKey(
      "/Length1", QPDFObjectHandle::newInteger(static_cast<long long>(font.subset.size())));
  int width = static_cast<int>(kAdvance * 1000 + 0.5);
  QPDFObjectHandle descriptor = pdf.makeIndirectObject(QPDFObjectHandle::parse(
      "<< /Type /FontDescriptor /FontName " + base + " /Flags 5 /FontBBox [-" +
      std::to_string(width) + " " + std::to_string(font.descent) + " " + std::to_string(2 * width) +
      " " + std::to_string(font.ascent) + "] /ItalicAngle 0 /Ascent " +
      std::to_string(font.ascent) + " /Descent " + std::to_string(font.descent) + " /CapHeight " +
      std::to_string(font.ascent) + " /StemV 80 >>"));
  descriptor.replaceKey("/FontFile2", file);
  QPDFObjectHandle cid_font = pdf.makeIndirectObject(QPDFObjectHandle::parse(
      "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + base +
      " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
      " /CIDToGIDMap /Identity /DW " +
      std::to_string(width) + " >>"));
  cid_font.replaceKey("/FontDescriptor", descriptor);
  QPDFObjectHandle type0 = pdf.makeIndirectObject(QPDFObjectHandle::parse(
      "<< /Type /Font /Subtype /Type0 /BaseFont " + base + " /Encoding /Identity-H >>"));
  type0.replaceKey("/DescendantFonts", QPDFObjectHandle::newArray({cid_font}));
  type0.replaceKey("/ToUnicode", pdf.newStream(to_unicode_map(font)));
  return type0;
}

// Which font prints each letter of the job: the first that has it.
struct Letters {
  std::vector<JobFont> fonts;
  std::map<char32_t, size_t> font_of;
};

Letters letters_of_job(const std::vector<std::vector<std::u32string>>& parts) {
  Letters letters;
  for (const char* name : kFonts) letters.fonts.push_back(load_font(name));
  std::set<char32_t> used = {kNoLetter};
  for (const auto& part : parts)
    for (const std::u32string& line : part) used.insert(line.begin(), line.end());
  for (char32_t letter : used) {
    size_t font = 0;
    while (font < letters.fonts.size() && !has_letter(letters.fonts[font], letter)) ++font;
    if (font == letters.fonts.size()) continue;  // in no font: printed as "?"
    letters.fonts[font].letters.insert(letter);
    letters.font_of[letter] = font;
  }
  for (JobFont& font : letters.fonts)
    if (!font.letters.empty()) make_subset(font);
  return letters;
}

// One line of a page: runs of letters of one font, as glyph codes.
void show_line(const std::u32string& line, const Letters& letters, size_t& current, double size,
               std::string& content) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  size_t at = 0;
  while (at < line.size()) {
    auto found = letters.font_of.find(line[at]);
    char32_t letter = found == letters.font_of.end() ? kNoLetter : line[at];
    size_t font = letters.font_of.at(letter);
    if (font != current) {
      content += "/F" + std::to_string(font) + " " + std::to_string(size) + " Tf\n";
      current = font;
    }
    content += '<';
    for (; at < line.size(); ++at) {
      auto each = letters.font_of.find(line[at]);
      char32_t shown = each == letters.font_of.end() ? kNoLetter : line[at];
      if (letters.font_of.at(shown) != font) break;
      uint16_t glyph = letters.fonts[font].gid.at(shown);
      for (int shift = 12; shift >= 0; shift -= 4) content += kDigits[(glyph >> shift) & 0xF];
    }
    content += "> Tj\n";
  }
}

// Writes the PDF into the file the club program created new for it: opened
// without creating and never through a symbolic link, so the PDF lands
// nowhere else.
void write_into_new_file(QPDF& pdf, const std::string& path) {
  int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error(path + ": " + std::strerror(errno));
  FILE* file = fdopen(fd, "wb");
  if (!file) {
    close(fd);
    throw std::runtime_error(path + ": " + std::strerror(errno));
  }
  QPDFWriter writer(pdf);
  writer.setOutputFile(path.c_str(), file, false);
  writer.setObjectStreamMode(qpdf_o_generate);
  writer.setCompressStreams(true);
  writer.setStaticID(false);
  try {
    writer.write();
  } catch (const std::exception&) {
    int reason = errno;
    std::fclose(file);
    if (reason == ENOSPC) throw std::runtime_error("no room for the PDF in printouts/");
    throw;
  }
  bool failed = std::fflush(file) != 0 || std::ferror(file);
  int reason = errno;
  if (std::fclose(file) != 0 && !failed) {
    failed = true;
    reason = errno;
  }
  if (failed && reason == ENOSPC) throw std::runtime_error("no room for the PDF in printouts/");
  if (failed) throw std::runtime_error(path + ": " + std::strerror(reason));
}

}  // namespace

Paper system_paper() {
  Paper paper;
  // A PAPERSIZE naming no paper falls back to the system's (/etc/papersize),
  // and the note says so.
  const char* asked = std::getenv("PAPERSIZE");
  std::string unknown;
  paperinit();
  if (asked && *asked && !paperinfo(asked)) {
    unknown = asked;
    unsetenv("PAPERSIZE");
  }
  std::unique_ptr<char, decltype(&free)> name(systempapername(), &free);
  const struct paper* info = name ? paperinfo(name.get()) : nullptr;
  if (!info) info = paperinfo(defaultpapername());
  if (info) {
    paper.name = papername(info);
    paper.width = paperpswidth(info);
    paper.height = paperpsheight(info);
  }
  paperdone();
  if (!unknown.empty())
    paper.note = "PAPERSIZE " + unknown + " is no paper size: printed on " + paper.name;
  return paper;
}

// The type size and the sheet's orientation for a job: whichever of upright
// and across gives the larger type for its widest line and longest page.
struct Layout {
  double width = 0;  // the sheet, in points
  double height = 0;
  double size = 0;  // the type, in points
  size_t lines_per_sheet = 0;
};

Layout layout_for(const std::vector<std::vector<std::string_view>>& parts, const Paper& paper) {
  int columns = kFewestColumns;
  size_t lines = 1;
  for (const auto& part : parts) {
    lines = std::max(lines, std::min(part.size(), kMostLinesPerSheet));
    for (std::string_view line : part) columns = std::max(columns, text_columns(line));
  }
  Layout best;
  for (bool across : {false, true}) {
    Layout layout;
    layout.width =
        across ? std::max(paper.width, paper.height) : std::min(paper.width, paper.height);
    layout.height =
        across ? std::min(paper.width, paper.height) : std::max(paper.width, paper.height);
    layout.lines_per_sheet = lines;
    layout.size = std::min((layout.width - 2 * kMargin) / (columns * kAdvance),
                           (layout.height - 2 * kMargin) / (static_cast<double>(lines) * kLeading));
    if (layout.size > best.size) best = layout;
  }
  return best;
}

void write_pdf(const std::vector<std::string_view>& pages, const Paper& paper,
               const std::string& title, const std::string& path) {
  std::vector<std::vector<std::string_view>> parts;
  std::vector<std::vector<std::u32string>> texts;
  for (std::string_view text : pages) {
    parts.push_back(lines_of(text));
    texts.emplace_back();
    for (std::string_view line : parts.back()) texts.back().push_back(letters_of(line));
  }
  Layout layout = layout_for(parts, paper);
  Letters letters = letters_of_job(texts);

  QPDF pdf;
  pdf.emptyPDF();
  // A fast deflate: the text compresses well at any level.
  Pl_Flate::setCompressionLevel(1);
  QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
  for (size_t f = 0; f < letters.fonts.size(); ++f)
    if (!letters.fonts[f].letters.empty())
      fonts.replaceKey("/F" + std::to_string(f), pdf_font(pdf, letters.fonts[f]));
  QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
  resources.replaceKey("/Font", fonts);
  std::string size = std::to_string(layout.size);
  std::string leading = std::to_string(layout.size * kLeading);
  for (const auto& lines : texts) {
    // A part longer than a sheet runs on to the next one.
    for (size_t first = 0; first < lines.size(); first += layout.lines_per_sheet) {
      // The first line's baseline, then each line one leading below: every
      // character at its column on the pitch.
      std::string content = "BT\n" + leading + " TL\n" + std::to_string(kMargin) + " " +
                            std::to_string(layout.height - kMargin - layout.size) + " Td\n";
      size_t current = letters.fonts.size();  // no font chosen yet
      size_t last = std::min(lines.size(), first + layout.lines_per_sheet);
      for (size_t i = first; i < last; ++i) {
        if (i != first) content += "T*\n";
        show_line(lines[i], letters, current, layout.size, content);
      }
      content += "ET\n";
      QPDFObjectHandle page = pdf.makeIndirectObject(
          QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 " + std::to_string(layout.width) +
                                  " " + std::to_string(layout.height) + "] >>"));
      page.replaceKey("/Resources", resources);
      page.replaceKey("/Contents", pdf.newStream(content));
      pdf.addPage(page, false);
    }
  }
  QPDFObjectHandle info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
  info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(title));
  info.replaceKey("/Creator", QPDFObjectHandle::newUnicodeString("golf"));
  pdf.getTrailer().replaceKey("/Info", info);
  write_into_new_file(pdf, path);
}

}  // namespace golf
