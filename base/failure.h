// The one shape in which every layer reports that something failed:
// decoding a picture, starting the window, opening the font. The game has no
// error handling of its own (it takes no input that could be bad), so a
// failure travels up to the entry point, which prints it in one line and ends.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace base {

// What failed, as one line for the player's terminal: no program name in
// front, no newline at the end.
struct Failure {
  std::string what;

  // The same failure with what was being done in front: "cannot decode the
  // built-in picture Img5.jpg" + ": " + what.
  Failure within(std::string_view doing) const { return {std::string(doing) + ": " + what}; }
};

// A value, or the failure that kept it from being made.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: a value converts
  Result(Failure f) : v_(std::in_place_index<1>, std::move(f)) {}    // NOLINT: so does a failure

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& operator*() & { return std::get<0>(v_); }
  const T& operator*() const& { return std::get<0>(v_); }
  T&& operator*() && { return std::get<0>(std::move(v_)); }
  T* operator->() { return &std::get<0>(v_); }
  const T* operator->() const { return &std::get<0>(v_); }

  const Failure& failure() const {
    assert(!ok());
    return std::get<1>(v_);
  }

 private:
  std::variant<T, Failure> v_;
};

// Done, or the failure that kept it from being done: `return {};` on success.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure f) : failure_(std::move(f)) {}  // NOLINT: a failure converts

  bool ok() const { return !failure_; }
  explicit operator bool() const { return ok(); }

  const Failure& failure() const {
    assert(!ok());
    return *failure_;
  }

 private:
  std::optional<Failure> failure_;
};

}  // namespace base
