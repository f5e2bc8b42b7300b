#pragma once
// The rows of the batch mode's --csv: RFC 4180 records, and the cells of a
// row taken from figures written through the FigureWriter interface, the
// same calls that write a --json object.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "console/text/figure_writer.h"
#include "console/text/json_writer.h"

namespace con {

// A field as RFC 4180 writes it: in double quotes, each quote doubled, when
// it holds a comma, a quote, CR or LF; else as it is.
std::string csv_field(std::string_view text);

// The fields joined by commas, ended with CR LF.
std::string csv_record(const std::vector<std::string>& fields);

// The cells of one row, written as the members of an object that is not
// begun or ended itself. A value outside any array is a cell of its own,
// named by the keys that lead to it joined by "." ("inputs.gross_area"); an
// array, whatever it holds, is one cell holding its compact JSON text.
// Numbers are written as JSON writes them; a missing value is an empty
// cell; a text has its control characters and the bytes that are not UTF-8
// as "\xNN", as messages print file names.
class CsvCells final : public FigureWriter {
 public:
  struct Cell {
    std::string column;
    std::string text;
  };
  const std::vector<Cell>& cells() const { return cells_; }

  void begin_object() override;
  void end_object() override;
  void begin_array() override;
  void end_array() override;
  void key(std::string_view name) override;

  using FigureWriter::value;
  void value(std::string_view text) override;
  void value(double number) override;
  void value(bool truth) override;
  void value(std::nullptr_t) override;

 private:
  void signed_value(std::int64_t number) override;
  void unsigned_value(std::uint64_t number) override;
  // The column of the value being written: the keys of the objects it is
  // in and its own.
  std::string column() const;
  void cell(std::string text);
  // A number as JSON writes it.
  template <typename Number>
  std::string number_text(Number number);

  std::vector<std::string> objects_;  // the keys of the objects being written, outermost first
  std::string key_;                   // the key of the next member
  int arrays_ = 0;                    // depth of the arrays being written
  std::string array_text_;
  std::optional<JsonWriter> array_json_;  // writes the outermost array into array_text_
  std::vector<Cell> cells_;
};

// The columns of a --csv run and the records made of rows' cells.
class CsvTable {
 public:
  explicit CsvTable(std::vector<std::string> columns);
  // The header record: the columns' names.
  std::string header() const;
  // The record of a row: each cell in its column, the columns it has no
  // cell for empty.
  std::string record(const std::vector<CsvCells::Cell>& cells) const;

 private:
  std::vector<std::string> columns_;
  std::unordered_map<std::string, size_t> where_;
};

}  // namespace con
