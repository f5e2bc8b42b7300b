#pragma once
// The figures of a batch report written member after member, whatever they
// are written into: the objects of --json, or the columns of a --csv row.
// A program writes its figures once, through this interface, for both.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace con {

class FigureWriter {
 public:
  virtual ~FigureWriter() = default;

  virtual void begin_object() = 0;
  virtual void end_object() = 0;
  virtual void begin_array() = 0;
  virtual void end_array() = 0;
  // The name of the next member of the object being written.
  virtual void key(std::string_view name) = 0;

  virtual void value(std::string_view text) = 0;
  void value(const char* text) { value(std::string_view(text)); }
  // A number that is not finite is written as a missing value.
  virtual void value(double number) = 0;
  virtual void value(bool truth) = 0;
  // A missing value.
  virtual void value(std::nullptr_t) = 0;
  template <std::integral Integer>
  requires(!std::same_as<Integer, bool>) void value(Integer number) {
    if constexpr (std::is_signed_v<Integer>)
      signed_value(number);
    else
      unsigned_value(number);
  }

  // A value that may be missing.
  template <typename Value>
  void value(const std::optional<Value>& v) {
    if (v)
      value(*v);
    else
      value(nullptr);
  }

  // A member: its key and its value.
  template <typename Value>
  void member(std::string_view name, const Value& v) {
    key(name);
    value(v);
  }

 protected:
  virtual void signed_value(std::int64_t number) = 0;
  virtual void unsigned_value(std::uint64_t number) = 0;
};

}  // namespace con
