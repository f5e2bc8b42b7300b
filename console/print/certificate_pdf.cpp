#include "console/print/certificate_pdf.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "console/screen/cp437.h"
#include "console/text/cli.h"
#include "console/text/lines.h"
#include "console/text/textfile.h"

namespace con {

namespace {

// ---- The font -----------------------------------------------------------------

constexpr const char* font_family = "DejaVu Sans Mono";

// DejaVu Sans Mono as fontconfig finds it; null when it is not installed
// (fontconfig would give some other font in its place).
cairo_font_face_t* find_monospace_face() {
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return nullptr;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font_family));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return nullptr;
  FcChar8* family = nullptr;
  const bool found = FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                     std::strcmp(reinterpret_cast<const char*>(family), font_family) == 0;
  cairo_font_face_t* face = found ? cairo_ft_font_face_create_for_pattern(match) : nullptr;
  FcPatternDestroy(match);
  return face;
}

// The font of the certificates, looked up once for all certificates (and
// all threads) of a run. When the run ends, cairo's and fontconfig's caches
// go with it, so that a memory checker finds nothing left behind; by then
// every thread that drew a certificate has been joined.
class MonospaceFont {
 public:
  MonospaceFont() : face_(find_monospace_face()) {}
  MonospaceFont(const MonospaceFont&) = delete;
  MonospaceFont& operator=(const MonospaceFont&) = delete;
  ~MonospaceFont() {
    if (face_ != nullptr) cairo_font_face_destroy(face_);
    cairo_debug_reset_static_data();
    FcFini();
  }
  cairo_font_face_t* face() const { return face_; }

 private:
  cairo_font_face_t* face_;
};

cairo_font_face_t* monospace_face() {
  static const MonospaceFont font;
  return font.face();
}

// ---- Texts --------------------------------------------------------------------

// Code page 437 text as the characters it shows: the printable ASCII bytes
// as they are, every other byte as its glyph (box drawing, the superscript
// two, greater-or-equal; the controls as the glyphs the screen gives them).
std::string glyphs_of(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    const auto code = static_cast<uint8_t>(c);
    if (code >= 0x20 && code < 0x7F)
      out += c;
    else if (code == 0)
      out += ' ';
    else
      append_utf8(out, cp437_to_unicode[code]);
  }
  return out;
}

// Characters of a UTF-8 text.
size_t characters(std::string_view text) {
  size_t n = 0;
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// The report's lines as their glyphs, without line ends.
std::vector<std::string> report_lines(std::string_view report) {
  std::vector<std::string> lines;
  for (std::string_view rest = report; !rest.empty();) lines.push_back(glyphs_of(cut_line(rest)));
  return lines;
}

// The project file's name as the pages show it: its last component,
// printable.
std::string shown_name(const std::string& path) {
  const size_t slash = path.rfind('/');
  return printable_name(slash == std::string::npos ? path : path.substr(slash + 1));
}

std::string date_text(std::time_t moment, const char* format) {
  std::tm parts{};
  ::gmtime_r(&moment, &parts);
  char text[32];
  return std::strftime(text, sizeof text, format, &parts) > 0 ? text : "";
}

// ---- Page 1 -------------------------------------------------------------------

// A line of a page and the size of its characters against the body's.
struct PageLine {
  std::string text;  // UTF-8
  double scale = 1.0;
};

// The columns every page holds at the least: the widest line of a report.
constexpr size_t page_columns = 88;

std::string padded(std::string text, size_t width) {
  const size_t n = characters(text);
  if (n < width) text.append(width - n, ' ');
  return text;
}

// `left` and `right` on one line of page_columns, `right` against the end.
std::string spread(const std::string& left, const std::string& right) {
  return padded(left, page_columns - std::min(page_columns - 1, characters(right) + 1)) + ' ' + right;
}

std::string figures_line(const CertificateVerdict& verdict) {
  std::string line = "    ";
  for (const CertificateFigure& figure : verdict.figures) {
    if (line.size() > 4) line += "    ";
    line += glyphs_of(figure.label) + ' ' + glyphs_of(figure.value);
  }
  return line;
}

// The first byte past the first `count` characters of UTF-8 `text`.
size_t byte_after_characters(std::string_view text, size_t count) {
  size_t at = 0;
  for (size_t seen = 0; at < text.size(); ++at) {
    const bool starts_character = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
    if (starts_character && seen++ == count) break;
  }
  return at;
}

// The figures of a verdict on as many lines as they need: a line that would
// run past the page's columns breaks at its last blank before them (a word
// longer than a line breaks where the line ends) and goes on indented, so
// that nothing is drawn off the paper.
std::vector<std::string> figures_lines(const CertificateVerdict& verdict) {
  const std::string indent = "    ";
  std::vector<std::string> lines;
  std::string rest = figures_line(verdict);
  while (characters(rest) > page_columns) {
    const size_t end = byte_after_characters(rest, page_columns);
    size_t cut = rest.rfind(' ', end);
    if (cut == std::string::npos || cut <= indent.size()) cut = end;
    lines.push_back(rest.substr(0, cut));
    const size_t next = rest.find_first_not_of(' ', cut);
    rest = indent + (next == std::string::npos ? "" : rest.substr(next));
  }
  lines.push_back(rest);
  return lines;
}

const std::string rule(page_columns, '-');

void add_verdicts(std::vector<PageLine>& page, const Certificate& certificate) {
  page.push_back({spread("REQUIREMENT", "VERDICT")});
  page.push_back({rule});
  for (const CertificateVerdict& verdict : certificate.verdicts) {
    page.push_back({spread(glyphs_of(verdict.requirement), glyphs_of(verdict.verdict))});
    if (verdict.figures.empty()) continue;
    for (std::string& line : figures_lines(verdict)) page.push_back({std::move(line)});
  }
  page.push_back({rule});
  page.push_back({"As the report states:"});
  for (const std::string& line : certificate.verdict_lines) page.push_back({glyphs_of(line)});
}

void add_signature_blocks(std::vector<PageLine>& page) {
  const char* const lines[] = {
      "RESPONSIBLE DESIGNER",
      "",
      "Name       ______________________________   Licence or registration no. ______________",
      "",
      "Signature  ______________________________   Date  ____________________",
      "",
      "",
      "PLAN REVIEWER",
      "",
      "[ ] Accepted          [ ] Not accepted",
      "",
      "Signature  ______________________________   Date  ____________________",
  };
  for (const char* line : lines) page.push_back({line});
}

std::vector<PageLine> certificate_page(const PrintJob& job) {
  const Certificate& c = job.certificate;
  std::vector<PageLine> page{
      {"COMPLIANCE CERTIFICATE", 1.6},
      {""},
      {"Program    " + glyphs_of(c.program)},
      {"Code set   " + glyphs_of(c.code_set)},
      {"Building   " + glyphs_of(c.building)},
      {"Date       " + glyphs_of(c.date)},
      {"File       " + shown_name(job.file_name)},
      {"Printed    " + date_text(job.printed, "%Y-%m-%d")},
      {std::string("Result     ") + (c.passes ? "PASSES: the project complies" : "FAILS: the project does not comply")},
      {""},
  };
  add_verdicts(page, c);
  page.push_back({""});
  page.push_back({""});
  add_signature_blocks(page);
  return page;
}

// ---- Drawing ------------------------------------------------------------------

// The paper and the places on it, in points.
struct Layout {
  double width, height;
  double left = 54.0;              // the left edge of every line
  double header_baseline = 42.0;   // the header line
  double body_top = 66.0;          // the first line of the body starts below it
  double footer_from_bottom = 36;  // the footer's baseline above the paper's edge
  double size = 9.0;               // the body's characters
  double right = 0.0;              // the end of the widest line: the header and its rule end there
  double line_height() const { return size * 1.2; }
  double body_bottom() const { return height - footer_from_bottom - 2 * line_height(); }
  // The body lines of a page.
  size_t lines_per_page() const { return static_cast<size_t>(std::floor((body_bottom() - body_top) / line_height())); }
};

Layout layout_of(Paper paper) { return paper == Paper::a4 ? Layout{595.276, 841.890} : Layout{612.0, 792.0}; }

// Sets the body's size to the largest up to 9 points at which `columns`
// characters fit between the margins (the same on both sides), and the
// end of such a line.
void fit_columns(cairo_t* cr, Layout& layout, size_t columns) {
  cairo_set_font_size(cr, 1.0);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, "M", &extents);
  const double em_columns = static_cast<double>(columns) * extents.x_advance;
  layout.size = std::min(9.0, (layout.width - 2 * layout.left) / em_columns);
  layout.right = layout.left + layout.size * em_columns;
}

void show_at(cairo_t* cr, double x, double y, const std::string& text) {
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

double text_width(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents.x_advance;
}

struct PageFrame {
  std::string header_left, header_right;
  size_t pages;
};

void draw_frame(cairo_t* cr, const Layout& layout, const PageFrame& frame, size_t page) {
  cairo_set_font_size(cr, layout.size);
  const double right = layout.right;
  show_at(cr, layout.left, layout.header_baseline, frame.header_left);
  show_at(cr, right - text_width(cr, frame.header_right), layout.header_baseline, frame.header_right);
  cairo_set_line_width(cr, 0.5);
  cairo_move_to(cr, layout.left, layout.header_baseline + 6);
  cairo_line_to(cr, right, layout.header_baseline + 6);
  cairo_stroke(cr);
  const std::string footer = fmt::format("page {} of {}", page, frame.pages);
  show_at(cr, (layout.width - text_width(cr, footer)) / 2, layout.height - layout.footer_from_bottom, footer);
}

void draw_lines(cairo_t* cr, const Layout& layout, const std::vector<PageLine>& lines) {
  double y = layout.body_top;
  for (const PageLine& line : lines) {
    y += layout.line_height() * line.scale;
    if (line.text.empty()) continue;
    cairo_set_font_size(cr, layout.size * line.scale);
    show_at(cr, layout.left, y, line.text);
  }
}

cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void set_metadata(cairo_surface_t* surface, const PrintJob& job) {
  std::string title = shown_name(job.file_name);
  const std::string building(trim_blanks(job.certificate.building));
  if (!building.empty()) title += " - " + glyphs_of(building);
  const std::string date = date_text(job.printed, "%Y-%m-%dT%H:%M:%SZ");
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, glyphs_of(job.certificate.program).c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE, date.c_str());
}

struct SurfaceDone {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDone {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

// Draws the pages: the certificate, then the report a page's worth at a time.
void draw_pages(cairo_t* cr, Layout& layout, const PrintJob& job) {
  const std::vector<std::string> report = report_lines(job.report);
  size_t columns = page_columns;
  for (const std::string& line : report) columns = std::max(columns, characters(line));
  fit_columns(cr, layout, columns);
  const size_t per_page = layout.lines_per_page();
  const PageFrame frame{glyphs_of(job.certificate.program) + " - " + shown_name(job.file_name),
                        "printed " + date_text(job.printed, "%Y-%m-%d"),
                        1 + std::max<size_t>(1, (report.size() + per_page - 1) / per_page)};
  draw_frame(cr, layout, frame, 1);
  draw_lines(cr, layout, certificate_page(job));
  cairo_show_page(cr);
  for (size_t page = 2, first = 0; page <= frame.pages; ++page, first += per_page) {
    std::vector<PageLine> lines;
    for (size_t i = first; i < std::min(report.size(), first + per_page); ++i) lines.push_back({report[i]});
    draw_frame(cr, layout, frame, page);
    draw_lines(cr, layout, lines);
    cairo_show_page(cr);
  }
}

}  // namespace

PdfResult certificate_pdf(const PrintJob& job) {
  PdfResult result;
  cairo_font_face_t* face = monospace_face();
  if (face == nullptr) {
    result.error = std::string("the font ") + font_family + " is not installed (package fonts-dejavu-core)";
    return result;
  }
  Layout layout = layout_of(job.paper);
  std::string bytes;
  {
    std::unique_ptr<cairo_surface_t, SurfaceDone> surface(
        cairo_pdf_surface_create_for_stream(append_bytes, &bytes, layout.width, layout.height));
    set_metadata(surface.get(), job);
    std::unique_ptr<cairo_t, ContextDone> cr(cairo_create(surface.get()));
    cairo_set_font_face(cr.get(), face);
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    draw_pages(cr.get(), layout, job);
    cairo_status_t status = cairo_status(cr.get());
    cr.reset();
    cairo_surface_finish(surface.get());
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS) {
      result.error = std::string("the PDF could not be drawn: ") + cairo_status_to_string(status);
      return result;
    }
  }
  result.bytes = std::move(bytes);
  return result;
}

std::string write_certificate_pdf(const std::string& path, const PrintJob& job) {
  const PdfResult pdf = certificate_pdf(job);
  if (!pdf.error.empty()) return pdf.error;
  const FileError error = save_file_atomically(path, pdf.bytes);
  return error.ok() ? std::string{} : "cannot be written: " + error.what();
}

std::time_t printing_time() {
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
    char* end = nullptr;
    const long long seconds = std::strtoll(epoch, &end, 10);
    if (end != epoch && *end == '\0' && seconds >= 0) return static_cast<std::time_t>(seconds);
  }
  return std::time(nullptr);
}

std::string certificate_name(const std::string& project_path) {
  const size_t slash = project_path.rfind('/');
  const size_t name = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = project_path.rfind('.');
  const bool has_extension = dot != std::string::npos && dot > name;  // ".hidden" is a name
  return (has_extension ? project_path.substr(0, dot) : project_path) + ".pdf";
}

}  // namespace con
