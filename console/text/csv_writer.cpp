/*
 * Turns figure calls into named cells and cells into CSV records. Outside arrays, each value
 * becomes a cell named by the open objects' keys and its own. From the first begin_array to its
 * matching end_array, calls go to a JsonWriter instead, and its text becomes one cell. CsvTable
 * then places cells by column name, whatever order they come in.
 */
#include "console/text/csv_writer.h"

#include <cassert>
#include <cmath>
#include <utility>

#include "console/text/cli.h"

namespace con {

std::string csv_field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    // A quote goes out twice: a"b becomes "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

std::string csv_record(const std::vector<std::string>& fields) {
  std::string out;
  for (size_t k = 0; k < fields.size(); ++k) {
    if (k > 0) out += ',';
    out += csv_field(fields[k]);
  }
  return out + "\r\n";
}

std::string CsvCells::column() const {
  std::string name;
  for (const std::string& object : objects_) name += object + '.';
  return name + key_;
}

void CsvCells::cell(std::string text) { cells_.push_back({column(), std::move(text)}); }

template <typename Number>
std::string CsvCells::number_text(Number number) {
  std::string text;
  JsonWriter json(text);
  json.value(number);
  return text;
}

void CsvCells::begin_object() {
  if (arrays_ > 0) return array_json_->begin_object();
  // The object's key moves to the stack, leaving key_ empty for the first member's key.
  objects_.push_back(std::exchange(key_, {}));
}

void CsvCells::end_object() {
  if (arrays_ > 0) return array_json_->end_object();
  objects_.pop_back();
}

void CsvCells::begin_array() {
  // Only the outermost array starts a writer; nested ones, and objects within them, continue in
  // the same text.
  if (arrays_++ == 0) {
    array_text_.clear();
    array_json_.emplace(array_text_);
  }
  array_json_->begin_array();
}

void CsvCells::end_array() {
  array_json_->end_array();
  if (--arrays_ > 0) return;
  // The writer is destroyed before the string it writes into is moved away. Keys inside the array
  // never reached key_, so the cell still gets the array's own name.
  array_json_.reset();
  cell(std::move(array_text_));
}

void CsvCells::key(std::string_view name) {
  if (arrays_ > 0) return array_json_->key(name);
  key_ = name;
}

void CsvCells::value(std::string_view text) {
  if (arrays_ > 0) return array_json_->value(text);
  cell(printable_name(text));
}

void CsvCells::value(double number) {
  if (arrays_ > 0) return array_json_->value(number);
  // Infinities and NaN give an empty cell, the same as a missing value.
  cell(std::isfinite(number) ? number_text(number) : std::string());
}

void CsvCells::value(bool truth) {
  if (arrays_ > 0) return array_json_->value(truth);
  cell(truth ? "true" : "false");
}

void CsvCells::value(std::nullptr_t) {
  if (arrays_ > 0) return array_json_->value(nullptr);
  cell({});
}

void CsvCells::signed_value(std::int64_t number) {
  if (arrays_ > 0) return array_json_->value(number);
  cell(number_text(number));
}

void CsvCells::unsigned_value(std::uint64_t number) {
  if (arrays_ > 0) return array_json_->value(number);
  cell(number_text(number));
}

CsvTable::CsvTable(std::vector<std::string> columns) : columns_(std::move(columns)) {
  // emplace keeps the first index of a repeated name: with columns a, b, a, cells named a go to
  // field 0 and field 2 stays empty.
  for (size_t k = 0; k < columns_.size(); ++k) where_.emplace(columns_[k], k);
}

std::string CsvTable::header() const { return csv_record(columns_); }

std::string CsvTable::record(const std::vector<CsvCells::Cell>& cells) const {
  std::vector<std::string> fields(columns_.size());
  for (const CsvCells::Cell& c : cells) {
    const auto at = where_.find(c.column);
    assert(at != where_.end());  // every row's columns are among the header's
    // When two cells share a column, the later one wins.
    if (at != where_.end()) fields[at->second] = c.text;
  }
  return csv_record(fields);
}

}  // namespace con
